#pragma once

#include <QDialog>
#include <QStringList>

#include "carrier/carrier_settings.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

/// Asks how the checked orders go to a carrier: the format (B2クラウド, クリックポスト, a shipped
/// or the operator's own export layout), the sender, the ship date, B2's slip type and codes, and
/// whether characters the carrier lacks take their common stand-ins. Starts from the choices
/// kept in the settings.
class CarrierExportDialog : public QDialog {
    Q_OBJECT

public:
    /// senderNames: the ten sender tabs as the operator knows them; layouts: the export layout
    /// files to offer besides the two built-in formats.
    CarrierExportDialog(const CarrierSettings& settings, const QStringList& senderNames,
                        const QStringList& layouts, QWidget* parent);

    /// The choices as the settings keep them.
    CarrierSettings settings() const;
    QDate shipDate() const;

    QComboBox* ComboBox_Format = nullptr;
    QComboBox* ComboBox_Sender = nullptr;
    QDateEdit* DateEdit_Ship = nullptr;
    QComboBox* ComboBox_SlipType = nullptr;
    QLineEdit* Edit_BillingCode = nullptr;
    QLineEdit* Edit_BillingClass = nullptr;
    QLineEdit* Edit_FareNumber = nullptr;
    QCheckBox* CheckBox_Substitute = nullptr;
    QPushButton* Button_Export = nullptr;

private:
    void showFormatFields();
};

/// The export layout files shipped with the program (installed beside it, or in the source tree
/// for a program run from its build folder).
QStringList shippedExportLayouts();

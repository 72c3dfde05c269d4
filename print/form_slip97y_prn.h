#pragma once

#include <QDialog>

class Prompter;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TNumEdit;

/// The main window's controls that the print-position dialog reads and writes.
struct PrintPositionFields {
    /// The folder of the registration file.
    const QLabel* currentDir = nullptr;
    /// The paper-kind list: its chosen entry's text names the section to register.
    const QComboBox* paperKind = nullptr;
    /// The current printer's name and number, registered with the offsets.
    const QComboBox* printer = nullptr;
    const QLabel* printerNumber = nullptr;
    /// The registered offsets of the printer group.
    QLabel* top = nullptr;
    QLabel* left = nullptr;
};

/// The print-position dialog: the top and left print offsets of the chosen paper kind, in dots
/// of 1/1200 inch, entered and registered together with the current printer. Beside each field
/// it shows the value in millimetres, and under them the unit.
class TForm_SLIP97YPrn : public QDialog {
    Q_OBJECT

public:
    TForm_SLIP97YPrn(const PrintPositionFields& fields, Prompter& prompter,
                     QWidget* parent = nullptr);

    /// Shows the dialog modally and returns when it is closed.
    void ShowModal();

    /// Fills the two fields from the printer group; runs each time the dialog is shown.
    void FormShow();
    /// Asks, then registers the offsets for the chosen paper kind, shows them in the printer
    /// group and closes the dialog.
    void BitBtn_MRGNClick();
    // Key handlers of the two fields; true when they consumed the key.
    bool NumEdit_TOPKeyDown(int key);
    bool NumEdit_LEFTKeyDown(int key);
    /// Shows the two values in millimetres beside their fields.
    void showMillimetres();

    QGroupBox* GroupBox1 = nullptr;
    TNumEdit* NumEdit_TOP = nullptr;
    TNumEdit* NumEdit_LEFT = nullptr;
    QPushButton* BitBtn_MRGN = nullptr;
    QLabel* Label_TopMm = nullptr;
    QLabel* Label_LeftMm = nullptr;
    QLabel* Label_Unit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PrintPositionFields fields_;
    Prompter& prompter_;
};

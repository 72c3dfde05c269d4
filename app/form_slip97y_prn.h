#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class Prompter;
class QGroupBox;
class QLabel;
class QPushButton;
class TNumEdit;

/// The top and left print offsets, in dots of 1/1200 inch, as their fields show them.
struct PrintOffsets {
    QString top;
    QString left;
};

/// What the print-position dialog registers the offsets for, as the main window has it.
struct PrintPositionTarget {
    /// The folder of the registration file.
    QString folder;
    /// The chosen paper kind's text: it names the section to register.
    QString paperKind;
    /// The current printer's name and number, registered with the offsets.
    QString printer;
    QString printerNumber;
    /// The offsets registered now, shown in the fields when the dialog opens.
    PrintOffsets offsets;
};

/// The print-position dialog: the top and left print offsets of the chosen paper kind, in dots
/// of 1/1200 inch, entered and registered together with the current printer. Beside each field
/// it shows the value in millimetres, and under them the unit.
class TForm_SLIP97YPrn : public QDialog {
    Q_OBJECT

public:
    /// target is asked each time the dialog is shown, and again when the offsets are registered.
    TForm_SLIP97YPrn(std::function<PrintPositionTarget()> target, Prompter& prompter,
                     QWidget* parent = nullptr);

    /// Shows the dialog modally; returns the offsets it registered, none when it was closed.
    std::optional<PrintOffsets> ShowModal();

    /// Fills the two fields from the printer group; runs each time the dialog is shown.
    void FormShow();
    /// Asks, then registers the offsets for the chosen paper kind and closes the dialog.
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
    std::function<PrintPositionTarget()> target_;
    Prompter& prompter_;
    std::optional<PrintOffsets> registered_;
};

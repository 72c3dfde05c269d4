// The printer group: each paper kind's registered printer and offsets, the printer setup and the
// print-position dialog.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/form_main.h"
#include "app/main_settings.h"
#include "import/str_to_int.h"
#include "platform/guarded.h"
#include "platform/ini_file.h"
#include "platform/int_text.h"
#include "platform/pack_printer.h"
#include "platform/pack_printer_errors.h"
#include "platform/printer_setup_dialog.h"
#include "print/form_slip97y_prn.h"
#include "print/printer_registration.h"

namespace {

// Shows names in a printer line with the entry at index chosen (-1: an empty line).
void showList(QComboBox* line, const QStringList& names, int index) {
    line->clear();
    line->addItems(names);
    line->setCurrentIndex(index);
}

}  // namespace

void TForm_Main::connectPrinterHandlers() {
    connect(BitBtn_PrnSet, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_PrnSetClick));
    connect(BitBtn_PrnSet2, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_PrnSet2Click));
    connect(SpeedButton_F[5], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F6Click));
    connect(SpeedButton_F[6], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F7Click));
}

PrinterSetupDialog& TForm_Main::printerSetup() {
    return *printerSetup_;
}

PrintPositionFields TForm_Main::printPositionFields() const {
    return {.currentDir = Label_CurrentDir,
            .paperKind = ComboBox_SEL,
            .printer = ComboBox1,
            .printerNumber = Label_PrinterIndex,
            .top = Label_Prn_Top,
            .left = Label_Prn_Left};
}

void TForm_Main::SpeedButton_PrnIdGetClick() {
    const PrinterRegistration registration = readPrinterRegistration(
        IniFile(registrationPath(Label_CurrentDir->text())), ComboBox_SEL->currentText());
    Label_PrinterIndex->setText(registration.printerNumber);
    Label_Prn_Top->setText(registration.top);
    Label_Prn_Left->setText(registration.left);
    SpeedButton_PRNSETClick();
}

void TForm_Main::SpeedButton_PRNSETClick() {
    // Asking the print system for its printers takes tens of milliseconds: at start it waits
    // until the window is on screen, so the operator can begin typing at once.
    if (startingUp_) {
        printerPending_ = true;
        return;
    }
    printerPending_ = false;
    const int number = parseIntOrThrow(Label_PrinterIndex->text());
    TPackPrinter& printer = Printer();
    try {
        printer.setIndex(number);
    } catch (const EPackPrinterRangeError&) {
        // A printer that has gone: the first one prints, and the group keeps what it showed.
        printer.setIndex(0);
        return;
    }
    showList(ComboBox1, printer.PrinterNames(), printer.Index());
    // A printer that cannot tell its paper sizes or sources shows an empty line there.
    try {
        showList(ComboBox2, printer.PaperSizeNames(), printer.PaperSizeIndex());
    } catch (const EPackPrinter&) {
        ComboBox2->setCurrentIndex(-1);
    }
    try {
        showList(ComboBox3, printer.BinNames(), printer.BinIndex());
    } catch (const EPackPrinter&) {
        ComboBox3->setCurrentIndex(-1);
    }
}

void TForm_Main::BitBtn_PrnSetClick() {
    SpeedButton_PrnIdGetClick();
    TPackPrinter& printer = Printer();
    if (printer.Index() != StrToIntOrZero(Label_PrinterIndex->text())) {
        printer.setIndex(0);
    }
    printerSetup().Execute(printer);
    Label_PrinterIndex->setText(QString::number(printer.Index()));
    SpeedButton_PRNSETClick();
    writePrinterRegistration(IniFile(registrationPath(Label_CurrentDir->text())),
                             ComboBox_SEL->currentText(), ComboBox1->currentText(),
                             {.printerNumber = Label_PrinterIndex->text(),
                              .top = Label_Prn_Top->text(),
                              .left = Label_Prn_Left->text()});
}

void TForm_Main::setPrintPositionDialog(TForm_SLIP97YPrn* dialog) {
    printPositionDialog_ = dialog;
}

void TForm_Main::BitBtn_PrnSet2Click() {
    if (printPositionDialog_ != nullptr) {
        printPositionDialog_->ShowModal();
    }
}

void TForm_Main::SpeedButton_F6Click() {
    BitBtn_PrnSet2Click();
}

void TForm_Main::SpeedButton_F7Click() {
    applyPendingPrinter();
    // One read of the settings file serves the stored number and the write after the setup.
    const IniFile settings(settingsPath());
    IniDocument stored = settings.readForUpdate();
    TPackPrinter& printer = Printer();
    if (printer.Index() != stored.readInteger(kSettingsSection, kPrinterNumberKey, -1)) {
        printer.setIndex(0);
    }
    printerSetup().Execute(printer);
    stored.setInteger(kSettingsSection, kPrinterNumberKey, printer.Index());
    settings.write(stored);
    Label_PrinterIndex->setText(QString::number(printer.Index()));
    SpeedButton_PRNSETClick();
}

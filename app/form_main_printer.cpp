// The printer group: each paper kind's registered printer and offsets, the printer setup and the
// print-position dialog.
#include <QComboBox>
#include <QLabel>
#include <QPageLayout>
#include <QPushButton>
#include <QToolButton>
#include <optional>
#include <utility>

#include "app/form_main.h"
#include "app/form_slip97y_prn.h"
#include "app/guarded.h"
#include "app/printer_setup_dialog.h"
#include "app/program_printer.h"
#include "print/pack_printer.h"
#include "print/pack_printer_errors.h"
#include "print/print_job.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "shop_files/printer_registration.h"
#include "text/int_text.h"
#include "text/str_to_int.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Shows names in a printer line with the entry at index chosen (-1: an empty line).
void showList(QComboBox* line, const QStringList& names, int index) {
    line->clear();
    line->addItems(names);
    line->setCurrentIndex(index);
}

// What the operator is told of registered paper settings the printer no longer offers.
QString notOfferedMessage(const QString& paperKind, const QString& printerName,
                          const PaperSetup& notOffered) {
    QStringList lines{
        u"「%1」に登録された次の用紙の設定は、プリンタ %2 にありません。"
        u"プリンタの既定の設定で印刷します。"_s.arg(paperKind, printerName)};
    for (const auto& [caption, choice] : {std::pair{u"用紙サイズ"_s, notOffered.pageSize},
                                          std::pair{u"給紙方法"_s, notOffered.paperSource},
                                          std::pair{u"印刷の向き"_s, notOffered.orientation}}) {
        if (choice) {
            lines.append(u"%1: %2"_s.arg(caption, *choice));
        }
    }
    return lines.join(u'\n');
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
    // The system's print dialog is made when first needed.
    if (printerSetup_ == nullptr) {
        ownPrinterSetup_ = std::make_unique<TPackPrinterSetupDialog>(this);
        printerSetup_ = ownPrinterSetup_.get();
    }
    return *printerSetup_;
}

PrintPositionTarget TForm_Main::printPositionTarget() const {
    return {.folder = Label_CurrentDir->text(),
            .paperKind = paperKindText(chosenPaperKind()),
            .printer = ComboBox1->currentText(),
            .printerNumber = Label_PrinterIndex->text(),
            .offsets = {.top = Label_Prn_Top->text(), .left = Label_Prn_Left->text()}};
}

void TForm_Main::SpeedButton_PrnIdGetClick() {
    const IniDocument file = IniFile(registrationPath(Label_CurrentDir->text())).read();
    const QString kind = paperKindText(chosenPaperKind());
    const PrinterRegistration registration = readPrinterRegistration(file, kind);
    Label_PrinterIndex->setText(registration.printerNumber);
    Label_Prn_Top->setText(registration.top);
    Label_Prn_Left->setText(registration.left);
    registeredPaper_ = readPaperRegistration(file, kind);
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
    // Only the registration just loaded brings paper settings; a refresh after a setup keeps
    // what the setup chose.
    const std::optional<PaperSetup> registeredPaper = std::exchange(registeredPaper_, {});
    const int number = parseIntOrThrow(Label_PrinterIndex->text());
    TPackPrinter& printer = Printer();
    try {
        printer.setIndex(number);
    } catch (const EPackPrinterRangeError&) {
        // A printer that has gone: the first one prints, and the group keeps what it showed.
        printer.setIndex(0);
        return;
    }
    fitPdfPageToPaper(printer, chosenPaperKind());
    showList(ComboBox1, printer.PrinterNames(), printer.Index());
    if (registeredPaper) {
        applyRegisteredPaper(*registeredPaper);
    }
    // A printer that cannot tell its paper sizes or sources shows an empty line there.
    try {
        showList(ComboBox2, printer.PaperSizeNames(), printer.PaperSizeIndex());
        if (ComboBox2->currentIndex() >= 0 &&
            printer.pageLayout().orientation() == QPageLayout::Landscape) {
            ComboBox2->setEditText(ComboBox2->currentText() + u" (横)"_s);
        }
    } catch (const EPackPrinter&) {
        ComboBox2->setCurrentIndex(-1);
    }
    try {
        showList(ComboBox3, printer.BinNames(), printer.BinIndex());
    } catch (const EPackPrinter&) {
        ComboBox3->setCurrentIndex(-1);
    }
}

void TForm_Main::applyRegisteredPaper(const PaperSetup& registered) {
    PaperSetup notOffered;
    try {
        notOffered = Printer().applyPaperSetup(registered);
    } catch (const EPackPrinter&) {
        return;  // a printer that has just gone shows as the group's lines say
    }
    if (notOffered != PaperSetup{}) {
        prompter_->notify(notOfferedMessage(paperKindText(chosenPaperKind()),
                                            ComboBox1->currentText(), notOffered));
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
    const IniFile file(registrationPath(Label_CurrentDir->text()));
    const QString kind = paperKindText(chosenPaperKind());
    writePrinterRegistration(file, kind, ComboBox1->currentText(),
                             {.printerNumber = Label_PrinterIndex->text(),
                              .top = Label_Prn_Top->text(),
                              .left = Label_Prn_Left->text()},
                             printer.paperSetup());
}

TForm_SLIP97YPrn& TForm_Main::printPositionDialog() {
    // Most days it is never opened: the start does not wait for its controls.
    if (printPositionDialog_ == nullptr) {
        printPositionDialog_ =
            new TForm_SLIP97YPrn([this] { return printPositionTarget(); }, prompter(), this);
    }
    return *printPositionDialog_;
}

void TForm_Main::BitBtn_PrnSet2Click() {
    if (const std::optional<PrintOffsets> registered = printPositionDialog().ShowModal()) {
        Label_Prn_Top->setText(registered->top);
        Label_Prn_Left->setText(registered->left);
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

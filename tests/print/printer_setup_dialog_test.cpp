#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/pack_printer.h"
#include "platform/printer_setup_dialog.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/modal.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog's list of printers, as the operator sees it.
QComboBox* printerList(QPrintDialog& dialog) {
    // Gives null when the dialog has no such combo box, which callers can assert on.
    return dialog.findChild<QComboBox*>(u"printers"_s);
}

// Chooses by visible name, since the position of an entry depends on the queues installed. A
// missing name gives -1 from findText and is reported with the name that was sought.
void chooseInList(QPrintDialog& dialog, const QString& name) {
    QComboBox* list = printerList(dialog);
    ASSERT_NE(list, nullptr);
    const int entry = list->findText(name);
    ASSERT_GE(entry, 0) << name.toStdString();
    list->setCurrentIndex(entry);
}

// The click is handled before this returns, so a dialog running modally is already told to close.
void press(QPrintDialog& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

class PrinterSetupDialogTest : public testing::Test {
protected:
    // Gives -1 for a name that is not in the list.
    int numberOf(const QString& name) const {
        return static_cast<int>(printer.PrinterNames().indexOf(name));
    }

    TPackPrinter printer{std::make_shared<ScriptedPdfLocation>()};
    TPackPrinterSetupDialog setup{nullptr};
};

TEST_F(PrinterSetupDialogTest, IsTheSystemPrintDialogInJapaneseForTheCurrentPrinter) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    printer.setIndex(numberOf(u"RivoPDF2"_s));
    std::unique_ptr<QPrinter> device = printer.setupDevice();
    const std::unique_ptr<QPrintDialog> dialog = TPackPrinterSetupDialog::create(*device, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"プリンタの設定"_s);
    EXPECT_EQ(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(),
              u"OK"_s);
    EXPECT_EQ(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
              u"キャンセル"_s);
    // Page ranges are not offered.
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    const QComboBox* list = printerList(*dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), u"RivoPDF2"_s);
    for (const QString& queue : cupsTestQueues()) {
        EXPECT_GE(list->findText(queue), 0) << queue.toStdString();
    }
}

TEST_F(PrinterSetupDialogTest, OkMakesTheChosenPrinterCurrent) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    printer.setIndex(numberOf(u"RivoPDF1"_s));
    whenModal<QPrintDialog>([](QPrintDialog& dialog) {
        chooseInList(dialog, u"RivoTray"_s);
        press(dialog, QDialogButtonBox::Ok);
    });
    setup.Execute(printer);
    EXPECT_EQ(printer.Index(), numberOf(u"RivoTray"_s));
    // Indexes count from zero: the second paper source of the newly chosen queue is current.
    EXPECT_EQ(printer.BinIndex(), 1);
}

TEST_F(PrinterSetupDialogTest, OkOnThePdfEntryMakesThePdfPrinterCurrentWithoutAskingForAFile) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    printer.setIndex(numberOf(u"RivoPDF1"_s));
    QString outputFile;
    whenModal<QPrintDialog>([&outputFile](QPrintDialog& dialog) {
        QComboBox* list = printerList(dialog);
        list->setCurrentIndex(list->count() - 1);  // the dialog's own entry for PDF files
        const auto* file = dialog.findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(file, nullptr);
        // isVisibleTo tells whether the line would show if the dialog were visible, so the answer
        // does not depend on when the callback runs.
        EXPECT_FALSE(file->isVisibleTo(&dialog));
        // Copied while the dialog is open and compared after it closes: Qt's dialog does hold a
        // file name of its own, yet pressing OK must neither ask about it nor create that file.
        outputFile = file->text();
        press(dialog, QDialogButtonBox::Ok);
    });
    setup.Execute(printer);
    EXPECT_EQ(printer.Index(), numberOf(TPackPrinter::pdfPrinterName()));
    EXPECT_FALSE(outputFile.isEmpty());
    EXPECT_FALSE(QFile::exists(outputFile));

    // Opened on the PDF printer, the dialog shows it and OK keeps it.
    whenModal<QPrintDialog>([](QPrintDialog& dialog) {
        EXPECT_EQ(printerList(dialog)->currentIndex(), printerList(dialog)->count() - 1);
        press(dialog, QDialogButtonBox::Ok);
    });
    setup.Execute(printer);
    EXPECT_EQ(printer.Index(), numberOf(TPackPrinter::pdfPrinterName()));
}

TEST_F(PrinterSetupDialogTest, CancelChangesNothingEvenAfterAnotherPrinterWasChosen) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    printer.setIndex(numberOf(u"RivoPDF1"_s));
    // A setting on the current device that a rebuilt or replaced device would lose. It lets the
    // checks below tell an untouched printer from one that was changed and then switched back.
    printer.device().setPageOrientation(QPageLayout::Landscape);
    whenModal<QPrintDialog>([](QPrintDialog& dialog) {
        chooseInList(dialog, u"RivoPDF2"_s);
        press(dialog, QDialogButtonBox::Cancel);
    });
    setup.Execute(printer);
    EXPECT_EQ(printer.Index(), numberOf(u"RivoPDF1"_s));
    EXPECT_EQ(printer.device().printerName(), u"RivoPDF1"_s);
    EXPECT_EQ(printer.device().pageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace

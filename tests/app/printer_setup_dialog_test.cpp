#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/printer_setup_dialog.h"
#include "printer/system_pack_printer.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/modal.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_pdf_location.h"
#include "text/japanese_translation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog's list of printers, as the operator sees it.
QComboBox* printerList(QPrintDialog& dialog) {
    return dialog.findChild<QComboBox*>(u"printers"_s);
}

void chooseInList(QPrintDialog& dialog, const QString& name) {
    QComboBox* list = printerList(dialog);
    ASSERT_NE(list, nullptr);
    const int entry = list->findText(name);
    ASSERT_GE(entry, 0) << name.toStdString();
    list->setCurrentIndex(entry);
}

void press(QPrintDialog& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

// The button that shows and hides the dialog's copies and options tabs.
QPushButton* optionsButton(QPrintDialog& dialog) {
    for (QPushButton* button :
         dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
        if (button->text().contains(u">>"_s) || button->text().contains(u"<<"_s)) {
            return button;
        }
    }
    return nullptr;
}

// What Qt asked to translate and nobody could: installed below the program's translators, it is
// asked only when they have no text.
class UntranslatedTexts final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        const QString text = QString::fromUtf8(context) + u" | "_s + QString::fromUtf8(sourceText);
        // Not a visible text: the layout direction that every translation file answers.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") != 0) {
            missing.insert(text);
        }
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable QSet<QString> missing;
};

class PrinterSetupDialogTest : public testing::Test {
protected:
    int numberOf(const QString& name) const {
        return static_cast<int>(printer.PrinterNames().indexOf(name));
    }

    // The setup dialog shown on its own device for the printer of that name, as Execute does.
    struct ShownSetup {
        std::unique_ptr<QPrinter> device;
        std::unique_ptr<QPrintDialog> dialog;
    };
    ShownSetup showSetupOn(const QString& name) {
        printer.setIndex(numberOf(name));
        ShownSetup shown{printer.setupDevice(), nullptr};
        shown.dialog = TPackPrinterSetupDialog::create(*shown.device, nullptr);
        shown.dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.dialog.get()));
        return shown;
    }

    SystemPackPrinter printer{std::make_shared<ScriptedPdfLocation>()};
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
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    const QComboBox* list = printerList(*dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), u"RivoPDF2"_s);
    for (const QString& queue : cupsTestQueues()) {
        EXPECT_GE(list->findText(queue), 0) << queue.toStdString();
    }
}

TEST_F(PrinterSetupDialogTest, NeverShowsAnOutputFileLine) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    const auto expectHidden = [](QPrintDialog& dialog, const std::string& when) {
        for (const QString& name : {u"filename"_s, u"fileBrowser"_s, u"lOutput"_s}) {
            const auto* widget = dialog.findChild<QWidget*>(name);
            ASSERT_NE(widget, nullptr) << name.toStdString();
            EXPECT_FALSE(widget->isVisible()) << name.toStdString() << " " << when;
        }
    };
    for (const QString& current : {u"RivoPDF1"_s, u"RivoTray"_s, TPackPrinter::pdfPrinterName()}) {
        const ShownSetup shown = showSetupOn(current);
        QPrintDialog* dialog = shown.dialog.get();
        const std::string opened = "opened on " + current.toStdString();
        expectHidden(*dialog, opened);
        QComboBox* list = printerList(*dialog);
        // Every entry but the separator before the PDF entry.
        for (int entry = 0; entry < list->count(); ++entry) {
            if (entry != list->count() - 2) {
                list->setCurrentIndex(entry);
                expectHidden(*dialog, opened + ", entry " + list->currentText().toStdString());
            }
        }
        optionsButton(*dialog)->click();
        expectHidden(*dialog, opened + ", options shown");
        dialog->hide();
        dialog->show();
        expectHidden(*dialog, opened + ", shown again");
        dialog->reject();
    }
}

TEST_F(PrinterSetupDialogTest, CallsThePdfPrinterAsThePrinterListDoes) {
    const ShownSetup shown = showSetupOn(TPackPrinter::pdfPrinterName());
    const QComboBox* list = printerList(*shown.dialog);
    EXPECT_EQ(list->currentText(), TPackPrinter::pdfPrinterName());
    EXPECT_EQ(list->itemText(list->count() - 1), TPackPrinter::pdfPrinterName());
    shown.dialog->reject();
}

TEST_F(PrinterSetupDialogTest, EveryTextQtShowsInItIsJapanese) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    UntranslatedTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    installJapaneseTranslation(*QCoreApplication::instance());
    for (const QString& current : {u"RivoPDF1"_s, u"RivoTray"_s, TPackPrinter::pdfPrinterName()}) {
        const ShownSetup shown = showSetupOn(current);
        QPrintDialog* dialog = shown.dialog.get();
        optionsButton(*dialog)->click();
        // The properties: every tab once.
        whenModal<QDialog>([](QDialog& properties) {
            for (QTabWidget* tabs : properties.findChildren<QTabWidget*>()) {
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    QApplication::processEvents();
                }
            }
            properties.reject();
        });
        dialog->findChild<QPushButton*>(u"properties"_s)->click();
        dialog->reject();
    }
    QCoreApplication::removeTranslator(&untranslated);
    EXPECT_TRUE(untranslated.missing.isEmpty())
        << QStringList(untranslated.missing.values()).join(u"\n"_s).toStdString();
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
        EXPECT_FALSE(file->isVisibleTo(&dialog));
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

// The dialog opens its output file on OK to see that it could be written. A link another user
// planted in the temporary folder must not make it create a file anywhere: the file it names is
// in a folder of the dialog's own that only the user may enter, gone with the dialog.
TEST_F(PrinterSetupDialogTest, TheUnusedOutputFileIsInAFolderOfItsOwn) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' own print dialog has no output file line";
#endif
    const QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"created-through-a-link"_s);
    const QString predictable =
        QDir(QDir::tempPath())
            .filePath(u"rivo-printer-setup-%1.pdf"_s.arg(QCoreApplication::applicationPid()));
    QFile::remove(predictable);
    ASSERT_TRUE(QFile::link(target, predictable));
    QStringList folders;
    for (int round = 0; round < 2; ++round) {
        ShownSetup shown = showSetupOn(TPackPrinter::pdfPrinterName());
        const auto* file = shown.dialog->findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(file, nullptr);
        const QFileInfo named(file->text());
        folders.append(named.absolutePath());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        EXPECT_FALSE(QFile::permissions(named.absolutePath()) & others);
        press(*shown.dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(shown.dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(named.exists());
    }
    EXPECT_NE(folders[0], folders[1]);
    for (const QString& folder : folders) {
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(target));
    QFile::remove(predictable);
}

TEST_F(PrinterSetupDialogTest, CancelChangesNothingEvenAfterAnotherPrinterWasChosen) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    printer.setIndex(numberOf(u"RivoPDF1"_s));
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

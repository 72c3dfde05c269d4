// Paper size, source and orientation registered per paper kind, against the CUPS test queue
// with trays: stored by the driver's keywords, set again whenever the registration becomes
// current, and registrations written before the paper keys existed read as they always did.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/form_main.h"
#include "app/form_slip97y_prn.h"
#include "app/program_printer.h"
#include "controls/num_edit.h"
#include "printer/cups_options.h"
#include "printer/system_pack_printer.h"
#include "shop_files/cp932.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/modal.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSideways = u"長３封筒(横)"_s;

class FormMainPaperTest : public StartedWindowTest {
protected:
    int numberOf(const QString& name) const {
        return static_cast<int>(printer.PrinterNames().indexOf(name));
    }
    QString trayNumber() const { return QString::number(numberOf(u"RivoTray"_s)); }

    void writeFile(const QString& name, const QString& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp932(text));
    }
    QString registration() const {
        QFile file(folder.filePath(u"rivo_a500.ini"_s));
        return file.open(QIODevice::ReadOnly) ? fromCp932(file.readAll()) : QString();
    }

    // Registers the tray printer for the chosen kind, the operator setting its paper in the setup.
    void registerTray(QPageSize::PageSizeId size, const QString& tray,
                      QPageLayout::Orientation orientation) {
        setup.choices = {numberOf(u"RivoTray"_s)};
        setup.paper = [=](QPrinter& device) {
            device.setPageSize(QPageSize(size));
            device.setPageOrientation(orientation);
            setCupsOption(device, u"InputSlot"_s, tray);
        };
        QTest::mouseClick(form->BitBtn_PrnSet, Qt::LeftButton);
    }

    // The printer group's paper size and source lines.
    QStringList paperLines() const {
        return {form->ComboBox2->currentText(), form->ComboBox3->currentText()};
    }
};

TEST_F(FormMainPaperTest, RegisteredTrayAndOrientationComeBackAfterARestart) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    start();
    choose(4);
    registerTray(QPageSize::A5, u"Upper"_s, QPageLayout::Landscape);
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    // The four keys as they always were, then the paper by the driver's own keywords.
    EXPECT_EQ(registration(), u"[長３封筒(横)]\r\nPrnName=RivoTray\r\nPrnNoIndex="_s +
                                  trayNumber() +
                                  u"\r\nrivoPrn_Top=0\r\nrivoPrn_Left=0\r\n"
                                  u"rivoPaperSize=A5\r\nrivoPaperSource=Upper\r\n"
                                  u"rivoOrientation=landscape\r\n"_s);
    EXPECT_EQ(paperLines(), (QStringList{u"A5 (横)"_s, u"Upper Tray"_s}));

    // Restart: the window closes (writing its settings), and a new one with a new printer
    // object starts on the stored paper kind.
    form->close();
    form.reset();
    SystemPackPrinter restarted{std::make_shared<ScriptedPdfLocation>()};
    const ScopedPrinter installedAgain(restarted);
    start();
    ASSERT_EQ(form->ComboBox_SEL->currentText(), kSideways);
    EXPECT_EQ(restarted.Index(), numberOf(u"RivoTray"_s));
    const PaperSetup registered{u"A5"_s, u"Upper"_s, u"landscape"_s};
    EXPECT_EQ(restarted.paperSetup(), registered);
    EXPECT_EQ(paperLines(), (QStringList{u"A5 (横)"_s, u"Upper Tray"_s}));

    // Another kind on another printer, and back: the tray and orientation are current again.
    choose(0);
    EXPECT_EQ(restarted.Index(), 0);
    choose(4);
    EXPECT_EQ(restarted.Index(), numberOf(u"RivoTray"_s));
    EXPECT_EQ(restarted.paperSetup(), registered);
    EXPECT_EQ(paperLines(), (QStringList{u"A5 (横)"_s, u"Upper Tray"_s}));
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(prompter.notices.isEmpty());

    // Printed on that printer, the job takes the registered sheet: the preview's sheet is it.
    EXPECT_EQ(restarted.device().pageLayout().pageSize().key(), u"A5"_s);
    EXPECT_EQ(restarted.device().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(FormMainPaperTest, TwoKindsOnOnePrinterEachGetTheirPaperThoughTheNumberStays) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    start();
    choose(4);
    registerTray(QPageSize::A5, u"Manual"_s, QPageLayout::Landscape);
    choose(3);
    registerTray(QPageSize::A4, u"Upper"_s, QPageLayout::Portrait);
    for (int round = 0; round < 2; ++round) {
        choose(4);
        EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A5"_s, u"Manual"_s, u"landscape"_s}));
        EXPECT_EQ(paperLines(), (QStringList{u"A5 (横)"_s, u"Manual Feed"_s}));
        choose(3);
        EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A4"_s, u"Upper"_s, u"portrait"_s}));
        EXPECT_EQ(paperLines(), (QStringList{u"A4"_s, u"Upper Tray"_s}));
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPaperTest, ARegistrationOfTheFourKeysLeavesThePrintersSettingsAsTheyAre) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    // As the program always wrote it.
    const QString old = u"[長３封筒(横)]\r\nPrnName=RivoTray\r\nPrnNoIndex="_s + trayNumber() +
                        u"\r\nrivoPrn_Top=8\r\nrivoPrn_Left=-3\r\n"_s;
    writeFile(u"rivo_a500.ini"_s, old);
    start();
    choose(4);
    EXPECT_EQ(printer.Index(), numberOf(u"RivoTray"_s));
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A4"_s, u"Lower"_s, u"portrait"_s}));
    EXPECT_EQ(form->Label_Prn_Top->text(), u"8"_s);
    EXPECT_EQ(paperLines(), (QStringList{u"A4"_s, u"Lower Tray"_s}));
    // A setup change for the same printer stays when the kind is chosen again, as it always did.
    printer.applyPaperSetup({u"A5"_s, u"Manual"_s, u"landscape"_s});
    choose(4);
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A5"_s, u"Manual"_s, u"landscape"_s}));
    EXPECT_EQ(registration(), old);
    EXPECT_TRUE(prompter.notices.isEmpty());
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPaperTest, AChoiceNoLongerOfferedFallsBackToTheDefaultAndIsTold) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    writeFile(u"rivo_a500.ini"_s, u"[長３封筒(横)]\r\nPrnNoIndex="_s + trayNumber() +
                                      u"\r\nrivoPaperSize=EnvChou3\r\nrivoPaperSource=Upper\r\n"
                                      u"rivoOrientation=landscape\r\n"_s);
    start();
    choose(4);
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A4"_s, u"Upper"_s, u"landscape"_s}));
    EXPECT_EQ(paperLines(), (QStringList{u"A4 (横)"_s, u"Upper Tray"_s}));
    EXPECT_EQ(
        prompter.notices,
        QStringList{u"「長３封筒(横)」に登録された次の用紙の設定は、プリンタ RivoTray に"
                    u"ありません。プリンタの既定の設定で印刷します。\n用紙サイズ: EnvChou3"_s});
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPaperTest, ThePrintPositionDialogKeepsThePaperKeys) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    start();
    choose(4);
    registerTray(QPageSize::A5, u"Upper"_s, QPageLayout::Landscape);
    whenModal<TForm_SLIP97YPrn>([this](TForm_SLIP97YPrn& shown) {
        typeText(shown.NumEdit_TOP, u"30"_s);
        prompter.answers = {true};
        QTest::mouseClick(shown.BitBtn_MRGN, Qt::LeftButton);
    });
    QTest::mouseClick(form->BitBtn_PrnSet2, Qt::LeftButton);
    EXPECT_EQ(registration(), u"[長３封筒(横)]\r\nPrnName=RivoTray\r\nPrnNoIndex="_s +
                                  trayNumber() +
                                  u"\r\nrivoPrn_Top=30\r\nrivoPrn_Left=0\r\n"
                                  u"rivoPaperSize=A5\r\nrivoPaperSource=Upper\r\n"
                                  u"rivoOrientation=landscape\r\n"_s);
}

TEST_F(FormMainPaperTest, ThePdfPrinterRegistersNoPaperItsPagesAreThePaperKinds) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    start();
    choose(4);
    setup.choices = {numberOf(TPackPrinter::pdfPrinterName())};
    QTest::mouseClick(form->BitBtn_PrnSet, Qt::LeftButton);
    EXPECT_TRUE(
        registration().endsWith(u"rivoPaperSize=\r\nrivoPaperSource=\r\nrivoOrientation=\r\n"_s))
        << registration().toStdString();
    // The group shows the page the PDF printer makes for the chosen kind.
    EXPECT_EQ(form->ComboBox2->currentText(),
              QPageSize(QPageSize::EnvelopeChou3).name() + u" (横)"_s);
    choose(6);
    EXPECT_EQ(form->ComboBox1->currentText(), u"RivoPDF1"_s);
    choose(4);
    EXPECT_EQ(printer.device().pageLayout().fullRect(QPageLayout::Millimeter).size(),
              QSizeF(235, 120));
    EXPECT_TRUE(prompter.notices.isEmpty());
}

}  // namespace

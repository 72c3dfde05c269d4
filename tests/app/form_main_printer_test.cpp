// The printer group against a real spooler: each paper kind's registered printer and offsets,
// the registration button, F7 and the start of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "controls/num_edit.h"
#include "print/pack_printer.h"
#include "shop_files/cp932.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/form_start.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/started_window_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNaga3 = u"長３封筒(縦)"_s;

// The visible texts in list order, so that a combo box can be compared with a QStringList in one
// expectation.
QStringList listOf(const QComboBox* line) {
    QStringList entries;
    for (int i = 0; i < line->count(); ++i) {
        entries.append(line->itemText(i));
    }
    return entries;
}

// Each test writes the settings files it needs, starts the window and reads back what the window
// shows and what it has written. The files are matched as whole text, so the order of their keys
// counts too.
class FormMainPrinterTest : public StartedWindowTest {
protected:
    int numberOf(const QString& name) const {
        // A name that is not in the list gives -1, and such a number would not select a printer.
        return static_cast<int>(printer.PrinterNames().indexOf(name));
    }

    void writeFile(const QString& name, const QString& text) {
        QFile file(folder.filePath(name));
        // Opened without text mode, so the \r\n in the tests reaches the file unchanged on each
        // platform. The file is closed when the helper returns, before the window reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp932(text));
    }
    QString readFile(const QString& name) const {
        QFile file(folder.filePath(name));
        // A file that is missing and one that is empty both give an empty string; a test that must
        // tell them apart asks QFile::exists().
        return file.open(QIODevice::ReadOnly) ? fromCp932(file.readAll()) : QString();
    }
    // To be called before start() when the registration of the first paper kind matters, since the
    // window already reads it while starting.
    void writeRegistration(const QString& text) { writeFile(u"rivo_a500.ini"_s, text); }
    QString registration() const { return readFile(u"rivo_a500.ini"_s); }

    // What the printer group and the printer labels show.
    QStringList group() const {
        // The order is printer name, number, top offset and left offset. The name comes from the
        // combo box and the rest from labels, so the two can disagree, as they do for a number
        // beyond the list.
        return {form->ComboBox1->currentText(), form->Label_PrinterIndex->text(),
                form->Label_Prn_Top->text(), form->Label_Prn_Left->text()};
    }
};

TEST_F(FormMainPrinterTest, WithoutRegistrationEveryKindPrintsOnTheFirstPrinterWithoutOffsets) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    // Another printer is made current first, so that index 0 afterwards shows that the start has
    // selected it.
    printer.setIndex(numberOf(u"RivoPDF2"_s));
    start();
    const QString first = printer.PrinterNames().constFirst();
    EXPECT_EQ(printer.Index(), 0);
    EXPECT_EQ(group(), (QStringList{first, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(listOf(form->ComboBox1), printer.PrinterNames());
    EXPECT_EQ(form->ComboBox2->currentText(), u"A4"_s);
    // The first printer offers no paper sources, so the list stays empty.
    EXPECT_EQ(listOf(form->ComboBox3), QStringList());
    for (int kind = 0; kind < 8; ++kind) {
        // Moved away again before each kind; otherwise index 0 could be left over from the kind
        // before.
        printer.setIndex(numberOf(u"RivoPDF2"_s));
        choose(kind);
        EXPECT_EQ(printer.Index(), 0) << kind;
        EXPECT_EQ(group(), (QStringList{first, u"0"_s, u"0"_s, u"0"_s})) << kind;
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
    // Starting and choosing kinds only read the registration; they must not create the file.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"rivo_a500.ini"_s)));
}

TEST_F(FormMainPrinterTest, ARegisteredPrinterComesBackWithItsOffsetsWhenItsKindIsChosen) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    // Offsets registered earlier stay; the registration rewrites all four keys.
    writeRegistration(u"[長３封筒(縦)]\r\nrivoPrn_Top=12\r\nrivoPrn_Left=-4\r\n"_s);
    start();
    choose(3);
    // The setup dialog is scripted: this is the printer it will return when the button opens it.
    setup.choices = {numberOf(u"RivoTray"_s)};
    QTest::mouseClick(form->BitBtn_PrnSet, Qt::LeftButton);
    EXPECT_TRUE(prompter.questions.isEmpty());
    const QString tray = QString::number(numberOf(u"RivoTray"_s));
    EXPECT_EQ(group(), (QStringList{u"RivoTray"_s, tray, u"12"_s, u"-4"_s}));
    // The paper settings in effect follow the four keys, by the driver's keywords.
    EXPECT_EQ(registration(),
              u"[長３封筒(縦)]\r\nrivoPrn_Top=12\r\nrivoPrn_Left=-4\r\n"
              u"PrnName=RivoTray\r\nPrnNoIndex="_s +
                  tray +
                  u"\r\nrivoPaperSize=A4\r\nrivoPaperSource=Lower\r\n"
                  u"rivoOrientation=portrait\r\n"_s);
    EXPECT_EQ(listOf(form->ComboBox3),
              (QStringList{u"Upper Tray"_s, u"Lower Tray"_s, u"Manual Feed"_s}));
    // The file holds the driver's keyword Lower, while the list shows the driver's text for it.
    EXPECT_EQ(form->ComboBox3->currentText(), u"Lower Tray"_s);

    // A kind without registration goes back to the first printer and clears the offsets and
    // sources, so what returns with kind 3 below must have come from the file.
    choose(0);
    EXPECT_EQ(printer.Index(), 0);
    EXPECT_EQ(group(), (QStringList{u"RivoPDF1"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_TRUE(listOf(form->ComboBox3).isEmpty());
    choose(3);
    EXPECT_EQ(printer.Index(), numberOf(u"RivoTray"_s));
    EXPECT_EQ(group(), (QStringList{u"RivoTray"_s, tray, u"12"_s, u"-4"_s}));
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPrinterTest, CancellingTheSetupStillRegistersThePrinterThatWasCurrent) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    const QString second = QString::number(numberOf(u"RivoPDF2"_s));
    writeRegistration(u"[長３封筒(横)]\r\nPrnNoIndex="_s + second + u"\r\n"_s);
    start();
    choose(4);
    // An empty choice stands for a cancelled setup.
    setup.choices = {std::nullopt};
    QTest::mouseClick(form->BitBtn_PrnSet, Qt::LeftButton);
    // The registered printer was current when the setup opened, and it is registered again.
    EXPECT_EQ(setup.openedOn, QList<int>{numberOf(u"RivoPDF2"_s)});
    EXPECT_EQ(printer.Index(), numberOf(u"RivoPDF2"_s));
    // The number stays first because it was already there. Offsets that were never registered are
    // written as 0, and the paper source is empty because this printer has none.
    EXPECT_EQ(registration(), u"[長３封筒(横)]\r\nPrnNoIndex="_s + second +
                                  u"\r\nPrnName=RivoPDF2\r\nrivoPrn_Top=0\r\nrivoPrn_Left=0\r\n"
                                  u"rivoPaperSize=A4\r\nrivoPaperSource=\r\n"
                                  u"rivoOrientation=portrait\r\n"_s);
}

TEST_F(FormMainPrinterTest, ANumberBeyondTheListSelectsTheFirstPrinterSilently) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    // Number 7 lies past the end of the test list, while 1 is a valid printer for the group to
    // show beforehand.
    writeRegistration(
        u"[長３封筒(縦)]\r\nPrnNoIndex=1\r\n[はがきサイズ(縦)]\r\nPrnNoIndex=7\r\n"
        u"rivoPrn_Top=3\r\n"_s);
    start();
    choose(3);
    // The group must show the second printer by now, or the later check that it goes on showing it
    // would mean nothing.
    ASSERT_EQ(group(), (QStringList{u"RivoPDF2"_s, u"1"_s, u"0"_s, u"0"_s}));
    choose(5);
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(printer.Index(), 0);
    // The group goes on showing what it showed; the labels hold the registration as read.
    EXPECT_EQ(group(), (QStringList{u"RivoPDF2"_s, u"7"_s, u"3"_s, u"0"_s}));

    // Registering then makes the first printer the registered one.
    QTest::mouseClick(form->BitBtn_PrnSet, Qt::LeftButton);
    EXPECT_EQ(setup.openedOn, QList<int>{0});
    EXPECT_EQ(group(), (QStringList{u"RivoPDF1"_s, u"0"_s, u"3"_s, u"0"_s}));
    // The 7 is replaced by 0 in its old place, the top offset of 3 is kept, and the missing keys
    // follow.
    EXPECT_TRUE(registration().contains(
        u"[はがきサイズ(縦)]\r\nPrnNoIndex=0\r\nrivoPrn_Top=3\r\nPrnName=RivoPDF1\r\n"
        u"rivoPrn_Left=0\r\n"_s))
        << registration().toStdString();
}

TEST_F(FormMainPrinterTest, ANumberThatIsNoIntegerIsReportedAndKeepsTheCurrentPrinter) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    writeRegistration(
        u"[長３封筒(縦)]\r\nPrnNoIndex=1\r\n[角５封筒(縦)A5]\r\nPrnNoIndex=1.5\r\n"_s);
    start();
    // Kind 3 makes the second printer current, so that the failed choice of kind 2 has something
    // other than the default to keep.
    choose(3);
    choose(2);
    // The number is refused as a whole and not cut down to 1, which would have been a valid
    // printer.
    EXPECT_EQ(prompter.errors, QStringList{u"'1.5' は有効な整数値ではありません"_s});
    EXPECT_EQ(printer.Index(), numberOf(u"RivoPDF2"_s));
    EXPECT_EQ(form->ComboBox1->currentText(), u"RivoPDF2"_s);

    // Registering is refused the same way, before the setup opens.
    QTest::mouseClick(form->BitBtn_PrnSet, Qt::LeftButton);
    // The number in the label is read before anything else, so the setup never opens and its
    // record stays empty.
    EXPECT_EQ(prompter.errors.size(), 2);
    EXPECT_TRUE(setup.openedOn.isEmpty());
}

TEST_F(FormMainPrinterTest, F7ChoosesAPrinterUntilTheNextPaperKindChange) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    const QString registered = u"[納品書A5(横)]\r\nPrnNoIndex=1\r\n"_s;
    writeRegistration(registered);
    start();
    choose(6);
    ASSERT_EQ(printer.Index(), numberOf(u"RivoPDF2"_s));

    // No printer number stored yet: the setup opens on the first printer.
    setup.choices = {numberOf(u"RivoTray"_s), std::nullopt};
    form->NumEdit_1->setFocus();
    QTest::keyClick(form->NumEdit_1, Qt::Key_F7);
    const QString tray = QString::number(numberOf(u"RivoTray"_s));
    EXPECT_EQ(setup.openedOn, QList<int>{0});
    EXPECT_EQ(printer.Index(), numberOf(u"RivoTray"_s));
    EXPECT_EQ(group(), (QStringList{u"RivoTray"_s, tray, u"0"_s, u"0"_s}));
    EXPECT_EQ(form->ComboBox3->currentText(), u"Lower Tray"_s);
    // F7 stores its choice in the window's own settings file, apart from the registration, which
    // must stay as it was written.
    EXPECT_EQ(readFile(u"rivo_Lbl_Post.ini"_s),
              u"[rv_Lbl_Postprn]\r\nLbl_Postprnno="_s + tray + u"\r\n"_s);
    EXPECT_EQ(registration(), registered);

    // The stored number is current now: the next setup opens on it.
    QTest::keyClick(form->NumEdit_1, Qt::Key_F7);
    // The record grows with each opening, so the first entry is still in it.
    EXPECT_EQ(setup.openedOn, (QList<int>{0, numberOf(u"RivoTray"_s)}));

    // Choosing the same kind again is enough to bring back its registered printer; the choice made
    // with F7 does not last beyond it.
    choose(6);
    EXPECT_EQ(printer.Index(), numberOf(u"RivoPDF2"_s));
    EXPECT_EQ(form->ComboBox1->currentText(), u"RivoPDF2"_s);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPrinterTest, TheWindowStartsOnTheRegistrationOfTheStoredPaperKind) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    // The printer number and top offset here differ from those in the registration, 2 and 40
    // against 1 and 5, so the checks show which file the window has followed.
    writeFile(u"rivo_Lbl_Post.ini"_s,
              u"[rv_Lbl_Postprn]\r\nComboBox_SEL=3\r\nLbl_Postprnno=2\r\n"
              u"rv_Lbl_Postprn_Top=40\r\n"_s);
    writeRegistration(u"[長３封筒(縦)]\r\nPrnNoIndex=1\r\nrivoPrn_Top=5\r\nrivoPrn_Left=6\r\n"_s);
    start();
    EXPECT_EQ(printer.Index(), numberOf(u"RivoPDF2"_s));
    EXPECT_EQ(group(), (QStringList{u"RivoPDF2"_s, u"1"_s, u"5"_s, u"6"_s}));
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPrinterTest, ABrokenRegistrationAtStartIsReportedOnceAndTheWindowIsReady) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    writeFile(u"rivo_Lbl_Post.ini"_s, u"[rv_Lbl_Postprn]\r\nComboBox_SEL=3\r\n"_s);
    // The key is present but empty, which is an error. A section without the key is read as 0 and
    // reports nothing.
    writeRegistration(u"[長３封筒(縦)]\r\nPrnNoIndex=\r\n"_s);
    start();
    EXPECT_EQ(prompter.errors, QStringList{u"'' は有効な整数値ではありません"_s});
    // The error must not cut the start short: the focus is placed and the function buttons have
    // their captions, as after a start without one.
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Zip);
    EXPECT_EQ(form->SpeedButton_F[10]->text(), u"印刷"_s);
}

}  // namespace

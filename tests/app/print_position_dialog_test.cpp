// The print-position dialog opened from the printer group, and what its offsets do to a print.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "app/form_main.h"
#include "app/form_slip97y_prn.h"
#include "app/limited_line_edit.h"
#include "app/program_printer.h"
#include "controls/num_edit.h"
#include "printer/system_pack_printer.h"
#include "shop_files/cp932.h"
#include "tests/support/form_start.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the print-position dialog from the main form's button, types offsets into it and follows
// them to the labels of the printer group, the registration file and the place of a name on a
// printed PDF. The fixture registers the PDF printer for one paper kind, so choosing that kind
// makes it current. openDialog hands the open dialog to a handler that has to close it, by
// registering or by the close box, before the test goes on. Offsets are in dots of 1/1200 inch and
// PDF positions in points, so one dot is 72 / 1200 = 0.06 points.
constexpr double kPointsPerDot = 72.0 / 1200.0;

class PrintPositionDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // 長３封筒(縦) prints on the PDF printer, so that the page can be read back exactly.
        pdfNumber = static_cast<int>(printer.PrinterNames().size()) - 1;
        registered = u"[長３封筒(縦)]\r\nPrnNoIndex=%1\r\n"_s.arg(pdfNumber);
        writeRegistration(registered);
        form = std::make_unique<TForm_Main>(&prompter, &setup);
        ASSERT_TRUE(showStarted(*form));
        form->ComboBox_SEL->setCurrentIndex(3);
        Q_EMIT form->ComboBox_SEL->activated(3);
        ASSERT_EQ(printer.Index(), pdfNumber);
        form->Edit_Zip->setText(u"100-0001"_s);
        form->Edit_Custo1->setText(u"山田太郎"_s);
    }
    void TearDown() override {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Replaces the whole file, since opening it for writing only truncates it. The text is stored
    // as CP932, and registration() decodes it the same way.
    void writeRegistration(const QString& text) {
        QFile file(folder.filePath(u"rivo_a500.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp932(text));
    }
    QString registration() const {
        QFile file(folder.filePath(u"rivo_a500.ini"_s));
        return file.open(QIODevice::ReadOnly) ? fromCp932(file.readAll()) : QString();
    }

    // Opens the dialog with the button of the printer group and lets drive work it.
    void openDialog(std::function<void(TForm_SLIP97YPrn&)> drive) {
        // The click below runs the dialog modally, so the handler has to be waiting before it.
        whenModal<TForm_SLIP97YPrn>(std::move(drive));
        QTest::mouseClick(form->BitBtn_PrnSet2, Qt::LeftButton);
    }

    QStringList offsets() const {
        return {form->Label_Prn_Top->text(), form->Label_Prn_Left->text()};
    }

    // Prints and gives where the addressee's name landed on the page, in points.
    QPointF printedName() {
        // Each print gets a file of its own, slip1.pdf, slip2.pdf and so on, so a later reading
        // cannot pick up an earlier page.
        const QString pdf = folder.filePath(u"slip%1.pdf"_s.arg(++prints));
        location->answer = pdf;
        prompter.answers = {true};
        QTest::mouseClick(form->SpeedButton_F[10], Qt::LeftButton);
        EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
        const std::vector<PdfWord> words = readPdfWords(pdf);
        const auto name = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
            return word.text == u"山田太郎"_s;
        });
        if (name == words.end()) {
            ADD_FAILURE() << "the name is not on the page";
            // The failure is already recorded here; the point (0, 0) only lets the test run to its
            // end.
            return {};
        }
        return {name->xMin, name->yMin};
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
    ScopedPrinter installed{printer};
    ScriptedPrompter prompter;
    ScriptedPrinterSetup setup;
    std::unique_ptr<TForm_Main> form;
    int pdfNumber = 0;
    QString registered;
    int prints = 0;
};

TEST_F(PrintPositionDialogTest, ShowsTheOffsetsOfThePrinterGroupInItsFixedLayout) {
    // Set before the dialog is opened, because it takes its values from these labels when it is
    // shown.
    form->Label_Prn_Top->setText(u"7"_s);
    form->Label_Prn_Left->setText(u"-2"_s);
    openDialog([](TForm_SLIP97YPrn& shown) {
        EXPECT_EQ(shown.windowTitle(), u"印字位置調整"_s);
        EXPECT_EQ(shown.size(), QSize(302, 152));
        EXPECT_EQ(shown.GroupBox1->title(), u"印字位置調整セット"_s);
        EXPECT_EQ(shown.GroupBox1->geometry(), QRect(20, 20, 262, 92));
        EXPECT_EQ(shown.NumEdit_TOP->pos(), QPoint(82, 15));
        EXPECT_EQ(shown.NumEdit_LEFT->pos(), QPoint(82, 39));
        EXPECT_FALSE(shown.NumEdit_TOP->ErrorBeep());
        EXPECT_FALSE(shown.NumEdit_LEFT->ErrorBeep());
        EXPECT_EQ(shown.BitBtn_MRGN->text(), u"印字位置登録"_s);
        EXPECT_EQ(shown.BitBtn_MRGN->geometry(), QRect(30, 120, 122, 25));
        // The captions, each value in millimetres beside its field, and the unit under them.
        QStringList captions;
        for (const QLabel* label : shown.GroupBox1->findChildren<QLabel*>()) {
            captions.append(label->text());
        }
        // 7 dots are 7 × 25.4 / 1200 = 0.148 mm and -2 dots are -0.042 mm, each shown with two
        // decimals. findChildren follows the order of the children, so creating the labels in
        // another order changes this list.
        EXPECT_EQ(captions,
                  (QStringList{u"TOPﾏｰｼﾞﾝ"_s, u"LEFTﾏｰｼﾞﾝ"_s, u"= 0.15 mm"_s, u"= -0.04 mm"_s,
                               u"単位: 1/1200インチ（右は mm に換算した値）"_s}));
        EXPECT_EQ(shown.NumEdit_TOP->Text(), u"7"_s);
        EXPECT_EQ(shown.NumEdit_LEFT->Text(), u"-2"_s);
        EXPECT_EQ(shown.focusWidget(), shown.NumEdit_TOP);
        // Tab order: the two offsets, then the button.
        QTest::keyClick(shown.NumEdit_TOP, Qt::Key_Tab);
        EXPECT_EQ(shown.focusWidget(), shown.NumEdit_LEFT);
        QTest::keyClick(shown.NumEdit_LEFT, Qt::Key_Tab);
        EXPECT_EQ(shown.focusWidget(), shown.BitBtn_MRGN);
        shown.close();
    });
}

TEST_F(PrintPositionDialogTest, EachValueShowsItsMillimetresAsItIsTypedAndIsStoredInDots) {
    EXPECT_TRUE(form->Label_PrnUnit->isVisible());
    EXPECT_EQ(form->Label_PrnUnit->text(), u"余白（上・左）の単位: 1/1200インチ"_s);
    openDialog([this](TForm_SLIP97YPrn& shown) {
        // Removes the single 0 the field starts with; an empty field counts as 0.00 mm.
        QTest::keyClick(shown.NumEdit_TOP, Qt::Key_Backspace);
        EXPECT_EQ(shown.Label_TopMm->text(), u"= 0.00 mm"_s);
        QStringList typed;
        for (const QString& key : {u"1"_s, u"2"_s, u"0"_s, u"0"_s}) {
            typeText(shown.NumEdit_TOP, key);
            typed.append(shown.Label_TopMm->text());
        }
        // The text follows every key: 1 dot is 0.021 mm, 12 are 0.254, 120 are 2.54 and 1200, a
        // full inch, are 25.40.
        EXPECT_EQ(typed,
                  (QStringList{u"= 0.02 mm"_s, u"= 0.25 mm"_s, u"= 2.54 mm"_s, u"= 25.40 mm"_s}));
        QTest::keyClick(shown.NumEdit_LEFT, Qt::Key_Backspace);
        // A minus typed after the digits still makes the number negative: 15- becomes -15, and -15
        // × 25.4 / 1200 = -0.3175 is shown as -0.32.
        typeText(shown.NumEdit_LEFT, u"15-"_s);
        EXPECT_EQ(shown.Label_LeftMm->text(), u"= -0.32 mm"_s);
        EXPECT_EQ(shown.Label_TopMm->text(), u"= 25.40 mm"_s);
        prompter.answers = {true};
        QTest::mouseClick(shown.BitBtn_MRGN, Qt::LeftButton);
    });
    EXPECT_EQ(offsets(), (QStringList{u"1200"_s, u"-15"_s}));
    // The file gets the dots as typed, not the millimetres, together with the printer's name.
    EXPECT_EQ(
        registration(),
        registered + u"PrnName=PDFファイルに保存\r\nrivoPrn_Top=1200\r\nrivoPrn_Left=-15\r\n"_s);
}

TEST_F(PrintPositionDialogTest, RegisteredOffsetsShowAtOnceAndMoveThePrintedPage) {
    const QPointF before = printedName();
    prompter.questions.clear();
    openDialog([this](TForm_SLIP97YPrn& shown) {
        typeText(shown.NumEdit_TOP, u"30"_s);
        QTest::keyClick(shown.NumEdit_TOP, Qt::Key_Return);
        EXPECT_EQ(shown.focusWidget(), shown.NumEdit_LEFT);
        typeText(shown.NumEdit_LEFT, u"15-"_s);
        QTest::keyClick(shown.NumEdit_LEFT, Qt::Key_Return);
        EXPECT_EQ(shown.focusWidget(), shown.BitBtn_MRGN);
        prompter.answers = {true};
        QTest::keyClick(shown.BitBtn_MRGN, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.questions, QStringList{u"印字位置調整の余白を登録しますか?"_s});
    EXPECT_FALSE(form->printPositionDialog().isVisible());
    EXPECT_EQ(offsets(), (QStringList{u"30"_s, u"-15"_s}));
    EXPECT_EQ(
        registration(),
        registered + u"PrnName=PDFファイルに保存\r\nrivoPrn_Top=30\r\nrivoPrn_Left=-15\r\n"_s);

    // 30 dots lower and 15 dots further left, in a PDF of 1200 dots per inch.
    const QPointF after = printedName();
    EXPECT_NEAR(after.x() - before.x(), -15 * kPointsPerDot, 0.01);
    EXPECT_NEAR(after.y() - before.y(), 30 * kPointsPerDot, 0.01);

    // The registration comes back with its paper kind.
    form->ComboBox_SEL->setCurrentIndex(0);
    Q_EMIT form->ComboBox_SEL->activated(0);
    EXPECT_EQ(offsets(), (QStringList{u"0"_s, u"0"_s}));
    form->ComboBox_SEL->setCurrentIndex(3);
    Q_EMIT form->ComboBox_SEL->activated(3);
    EXPECT_EQ(offsets(), (QStringList{u"30"_s, u"-15"_s}));
}

TEST_F(PrintPositionDialogTest, EmptyOffsetsAreRegisteredEmptyAndPrintAsZero) {
    const QPointF atZero = printedName();
    openDialog([this](TForm_SLIP97YPrn& shown) {
        QTest::keyClick(shown.NumEdit_TOP, Qt::Key_Backspace);
        QTest::keyClick(shown.NumEdit_LEFT, Qt::Key_Backspace);
        prompter.answers = {true};
        QTest::mouseClick(shown.BitBtn_MRGN, Qt::LeftButton);
    });
    // An empty field stays an empty text in the labels and in the file; it is not turned into a 0.
    EXPECT_EQ(offsets(), (QStringList{u""_s, u""_s}));
    EXPECT_EQ(registration(),
              registered + u"PrnName=PDFファイルに保存\r\nrivoPrn_Top=\r\nrivoPrn_Left=\r\n"_s);
    // Compared exactly, without a tolerance, because an empty offset has to give the same position
    // as 0.
    EXPECT_EQ(printedName(), atZero);

    form->ComboBox_SEL->setCurrentIndex(3);
    // Choosing the same kind again reloads the empty values from the file, so the second print
    // covers the path through the registration too.
    Q_EMIT form->ComboBox_SEL->activated(3);
    EXPECT_EQ(offsets(), (QStringList{u""_s, u""_s}));
    EXPECT_EQ(printedName(), atZero);
}

TEST_F(PrintPositionDialogTest, NoKeepsTheDialogOpenAndTheCloseBoxRegistersNothing) {
    openDialog([this](TForm_SLIP97YPrn& shown) {
        typeText(shown.NumEdit_TOP, u"99"_s);
        prompter.answers = {false};
        QTest::mouseClick(shown.BitBtn_MRGN, Qt::LeftButton);
        EXPECT_TRUE(shown.isVisible());
        // A refused question leaves the dialog open, so the handler has to close it itself or
        // openDialog would not return.
        shown.close();
    });
    // One question for the button and none for the close box.
    EXPECT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(offsets(), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(registration(), registered);

    // Shown again, it starts from the printer group, not from what was typed.
    openDialog([](TForm_SLIP97YPrn& shown) {
        EXPECT_EQ(shown.NumEdit_TOP->Text(), u"0"_s);
        shown.close();
    });
}

TEST_F(PrintPositionDialogTest, UpMovesOnFromTheSecondFieldOnly) {
    openDialog([](TForm_SLIP97YPrn& shown) {
        // Nothing lies before the first field, so the focus stays put. In the second field Up goes
        // on to the button, not back to the first.
        QTest::keyClick(shown.NumEdit_TOP, Qt::Key_Up);
        EXPECT_EQ(shown.focusWidget(), shown.NumEdit_TOP);
        shown.NumEdit_LEFT->setFocus();
        QTest::keyClick(shown.NumEdit_LEFT, Qt::Key_Up);
        EXPECT_EQ(shown.focusWidget(), shown.BitBtn_MRGN);
        shown.close();
    });
}

TEST_F(PrintPositionDialogTest, APasteThatWouldLoseDigitsIsRefusedWithANoticeAtTheField) {
    openDialog([](TForm_SLIP97YPrn& shown) {
        shown.NumEdit_TOP->setText(u"12"_s);
        QGuiApplication::clipboard()->setText(u"12345678901"_s);
        // With everything selected the paste would replace the 12, so it is the length of the
        // pasted text alone, eleven digits, that makes it too long. It is refused as a whole and
        // not cut short, which leaves the 12.
        shown.NumEdit_TOP->SelectAll();
        QTest::keyClick(shown.NumEdit_TOP, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(shown.NumEdit_TOP->Text(), u"12"_s);
        EXPECT_EQ(QToolTip::text(), u"桁数が多すぎるため貼り付けできません"_s);
        shown.close();
    });
}

}  // namespace

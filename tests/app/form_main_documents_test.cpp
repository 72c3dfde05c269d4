// The delivery-note and receipt fields: their groups, document numbers, arithmetic and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/date_picker.h"
#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/slip_fields_of.h"
#include "controls/num_edit.h"
#include "print/delivery_amounts.h"
#include "print/pack_printer.h"
#include "shop_files/cp932.h"
#include "tests/support/form_start.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/started_window_test.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

// Shows amounts readably in failure messages (found by argument-dependent lookup).
void PrintTo(const DeliveryNoteAmounts& amounts, std::ostream* out) {
    *out << amounts.amount.toStdString() << " / " << amounts.total.toStdString();
}

namespace {

// Positions in the paper-kind list. A settings file stores the same number, as ComboBox_SEL=6 for
// the delivery note, so these must follow the list whenever its order changes.
constexpr int kDeliveryNote = 6;
constexpr int kReceipt = 7;

// The tests run against a started window and a settings file in the test's own folder. A test that
// needs stored values calls writeSettings() before start(), and one that checks what was saved
// closes the window before it calls settings().
class FormMainDocumentsTest : public StartedWindowTest {
protected:
    // The delivery note's number comes first, then the receipt's; the expected pairs below rely on
    // that order.
    QStringList numbers() const {
        return {form->NumEdit_ASlipno->Text(), form->NumEdit_ASlipno_31->Text()};
    }

    // The text goes out in code page 932, the encoding settings() reads back, so Japanese values
    // survive the round trip. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void writeSettings(const QString& text) {
        QFile file(folder.filePath(u"rivo_Lbl_Post.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp932(text));
    }
    // A file that cannot be opened reads as empty text, so a check for a stored line then fails in
    // the ordinary way.
    QString settings() const {
        QFile file(folder.filePath(u"rivo_Lbl_Post.ini"_s));
        return file.open(QIODevice::ReadOnly) ? fromCp932(file.readAll()) : QString();
    }
};

// Both groups sit at the same top left corner, (300, 73), so if one stayed visible when the other
// appears they would overlap. The window itself must keep its size for every kind visited.
TEST_F(FormMainDocumentsTest, EachA5KindShowsItsOwnGroupInTheSamePlace) {
    start();
    EXPECT_FALSE(form->GroupBox_2->isVisible());
    EXPECT_FALSE(form->GroupBox_3->isVisible());
    // The order matters: it switches directly from the delivery note to the receipt, leaves the
    // receipt for two kinds without a group (0 and 5), and enters each group from such a kind.
    for (const int kind : {kDeliveryNote, kReceipt, 0, kReceipt, 5, kDeliveryNote}) {
        choose(kind);
        EXPECT_EQ(form->GroupBox_2->isVisible(), kind == kDeliveryNote) << kind;
        EXPECT_EQ(form->GroupBox_3->isVisible(), kind == kReceipt) << kind;
        EXPECT_EQ(form->size(), QSize(677, 636)) << kind;
    }
    EXPECT_EQ(form->GroupBox_2->geometry(), QRect(300, 73, 345, 79));
    EXPECT_EQ(form->GroupBox_3->geometry(), QRect(300, 73, 306, 69));
    EXPECT_EQ(form->GroupBox_2->title(), u"納品書用"_s);
    EXPECT_EQ(form->GroupBox_3->title(), u"領収書用"_s);
}

// The computed column marks the amount and the total. These two are read-only, left out of the Tab
// order and drawn flat, with a bottom margin of 3 instead of 2; the other six take input.
TEST_F(FormMainDocumentsTest, FieldsCarryTheirPlacesLabelsAndSettings) {
    start();
    const struct {
        TNumEdit* field;
        QPoint at;
        int width;
        bool comma;
        bool computed;
    } fields[] = {
        {form->NumEdit_ASlipno, {140, 14}, 65, false, false},
        {form->NumEdit_1, {6, 53}, 66, true, false},
        {form->NumEdit_2, {72, 53}, 66, true, false},
        {form->NumEdit_3, {139, 53}, 66, true, true},
        {form->NumEdit_11, {208, 53}, 66, true, false},
        {form->NumEdit_12, {273, 53}, 66, true, true},
        {form->NumEdit_31, {141, 14}, 67, true, false},
        {form->NumEdit_ASlipno_31, {234, 14}, 65, false, false},
    };
    for (const auto& expected : fields) {
        const TNumEdit* field = expected.field;
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->pos(), expected.at);
        EXPECT_EQ(field->width(), expected.width);
        EXPECT_EQ(field->Comma(), expected.comma);
        EXPECT_FALSE(field->ErrorBeep());
        EXPECT_EQ(field->ReadOnly(), expected.computed);
        EXPECT_EQ(field->TabStop(), !expected.computed);
        EXPECT_EQ(field->Ctl3D(), !expected.computed);
        EXPECT_EQ(field->BottomMargin(), expected.computed ? 3 : 2);
        // Nine integer digits and three decimals hold for every field here. The shown values in
        // kAmounts and the refused pastes further down follow from these two limits.
        EXPECT_EQ(field->IntegerLength(), 9);
        EXPECT_EQ(field->DecimalLength(), 3);
    }
    // The expected colours are read from the window's own palette, so the check does not depend on
    // the theme in use.
    EXPECT_EQ(form->NumEdit_3->Color(), form->palette().color(QPalette::Button));
    EXPECT_EQ(form->NumEdit_12->Color(), form->palette().color(QPalette::ToolTipBase));

    // The labels are compared in the order findChildren() returns them, which is their order as
    // children. Creating them in another order fails this test even when each text is right, and
    // the trailing spaces belong to the captions.
    QStringList captions;
    for (QGroupBox* group : {form->GroupBox_2, form->GroupBox_3}) {
        for (const QLabel* label : group->findChildren<QLabel*>()) {
            captions.append(label->text());
        }
    }
    EXPECT_EQ(captions, (QStringList{u"No"_s, u"数量 "_s, u"単価 "_s, u"税込金額"_s, u"送料"_s,
                                     u"合計金額"_s, u"金額"_s, u"No"_s, u"但"_s}));
    EXPECT_EQ(form->Edit_31->geometry(), QRect(28, 42, 271, 21));
    EXPECT_EQ(form->Edit_31->entryLimit(), 30);
    EXPECT_TRUE(form->Edit_31->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(form->Edit_31->toolTip(), u"但し書きを入力できます。"_s);
}

TEST_F(FormMainDocumentsTest, DatePickersStartAtTheDayTheWindowWasShownAndAreNotStored) {
    start();
    for (const DatePicker* picker : {form->DateTimePicker_ASLP_DATE, form->DateTimePicker_31}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        EXPECT_EQ(picker->date(), form->DateTimePicker_1->date());
        EXPECT_EQ(picker->date(), QDate::currentDate());
        EXPECT_EQ(picker->geometry(), QRect(6, 14, 97, 21));
        EXPECT_EQ(picker->displayFormat(), QLocale().dateFormat(QLocale::ShortFormat));
        EXPECT_EQ(picker->toolTip(), u"発行日として、印字されます。"_s);
    }
    // The distinctive year makes a stored date easy to find: had the picker been saved on closing,
    // the file would contain 2024. The start that follows must show today again.
    form->DateTimePicker_31->setDate(QDate(2024, 2, 29));
    form->close();
    EXPECT_FALSE(settings().contains(u"2024"_s));
    start();
    EXPECT_EQ(form->DateTimePicker_31->date(), QDate::currentDate());
}

// Both numbers start at 1. Two choices of the delivery note lead to 3, while the choice of kind 0
// between them changes nothing. One choice of the receipt then gives 2, and a third of the
// delivery note gives 4.
TEST_F(FormMainDocumentsTest, EachChoiceOfAnA5KindAdvancesItsOwnNumber) {
    start();
    EXPECT_EQ(numbers(), (QStringList{u"1"_s, u"1"_s}));
    choose(kDeliveryNote);
    choose(0);
    choose(kDeliveryNote);
    EXPECT_EQ(numbers(), (QStringList{u"3"_s, u"1"_s}));
    choose(kReceipt);
    choose(kDeliveryNote);
    EXPECT_EQ(numbers(), (QStringList{u"4"_s, u"2"_s}));
    // Printing does not advance it.
    prompter.answers = {true};
    printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
    // F11 asks whether to print and the queued answer is yes, so the numbers are compared after a
    // confirmed print and not after a declined one.
    QTest::keyClick(form->NumEdit_1, Qt::Key_F11);
    EXPECT_EQ(numbers(), (QStringList{u"4"_s, u"2"_s}));
    // A number that is not a whole number counts as 0.
    form->NumEdit_ASlipno->setText(u"12.5"_s);
    // With 12.5 counted as 0, the advance gives 0 + 1 = 1, neither 13 nor 13.5.
    choose(kDeliveryNote);
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"1"_s);
}

// Opening with the delivery note stored as the paper kind counts as a choice of it, so 41 becomes
// 42 without any action by the user, and closing stores the 42.
TEST_F(FormMainDocumentsTest, AStoredDeliveryNoteOpensWithItsNextNumberAndStoresIt) {
    // The stored amount and total deliberately contradict the inputs: 3 x 1500 would be 4500, not
    // 1. Any computation during the start would therefore show up in the two checks below.
    writeSettings(
        u"[rv_Lbl_Postprn]\r\nComboBox_SEL=6\r\nASLIPNO=41\r\nS_1=3\r\nS_2=1500\r\n"
        u"S_3=1\r\nS_12=2\r\nS_31=7\r\nE_31=お品代\r\n"_s);
    start();
    EXPECT_TRUE(form->GroupBox_2->isVisible());
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"42"_s);
    // Amount and total show as stored: nothing is computed at start.
    EXPECT_EQ(form->NumEdit_3->Text(), u"1"_s);
    EXPECT_EQ(form->NumEdit_12->Text(), u"2"_s);
    form->close();
    // S_11 and ASLIPNO_31 are missing from the file written above, so their lines show the
    // starting values 0 and 1. The receipt's number stays at 1 because only the delivery note was
    // opened.
    for (const QString& line : {u"ASLIPNO=42"_s, u"S_1=3"_s, u"S_2=1500"_s, u"S_3=1"_s, u"S_11=0"_s,
                                u"S_12=2"_s, u"ASLIPNO_31=1"_s, u"S_31=7"_s, u"E_31=お品代"_s}) {
        // The line ends on both sides make this a whole-line match; without them S_3=1 would also
        // be found in S_3=15.
        EXPECT_TRUE(settings().contains(u"\r\n"_s + line + u"\r\n"_s)) << line.toStdString();
    }
}

// One row of inputs with two sets of results: the exact ones from the arithmetic, and what the
// fields can show of them. The fields cut decimals and do not round: 1.5 x 0.333 = 0.4995 is shown
// as 0.499.
struct AmountCase {
    QString quantity;
    QString unitPrice;
    QString shipping;
    QString amount;  // exact, four decimals
    QString total;
    QString shownAmount;  // in the fields, which keep three decimals and nine digits
    QString shownTotal;
};

// An empty text and a lone "-" count as 0, which leaves the shipping as the total. The amount is
// rounded to four decimals before the shipping is added: -0.003 x 0.05 = -0.00015 becomes -0.0002,
// and adding 1 gives 0.9998. The last two rows are far beyond what a 64-bit integer counting
// ten-thousandths can hold, about 922 trillion, so the arithmetic has to be wider than that.
const AmountCase kAmounts[] = {
    {u"3"_s, u"1500"_s, u"500"_s, u"4500"_s, u"5000"_s, u"4500"_s, u"5000"_s},
    {u"0"_s, u"1500"_s, u"500"_s, u"0"_s, u"500"_s, u"0"_s, u"500"_s},
    {u""_s, u"1500"_s, u"300"_s, u"0"_s, u"300"_s, u"0"_s, u"300"_s},
    {u"1.5"_s, u"0.333"_s, u"0"_s, u"0.4995"_s, u"0.4995"_s, u"0.499"_s, u"0.499"_s},
    // Ties go to the even last digit: 0.00005 to 0, 0.00015 up and 0.00025 down to 0.0002.
    {u"0.001"_s, u"0.05"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
    {u"0.003"_s, u"0.05"_s, u"0"_s, u"0.0002"_s, u"0.0002"_s, u"0.000"_s, u"0.000"_s},
    {u"0.005"_s, u"0.05"_s, u"0"_s, u"0.0002"_s, u"0.0002"_s, u"0.000"_s, u"0.000"_s},
    {u"-0.001"_s, u"0.05"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
    {u"-0.003"_s, u"0.05"_s, u"1"_s, u"-0.0002"_s, u"0.9998"_s, u"-0.000"_s, u"0.999"_s},
    {u"-2"_s, u"1500"_s, u"500"_s, u"-3000"_s, u"-2500"_s, u"-3000"_s, u"-2500"_s},
    {u"-"_s, u"1500"_s, u"500"_s, u"0"_s, u"500"_s, u"0"_s, u"500"_s},
    {u"2.5"_s, u"-1.2"_s, u"-0.5"_s, u"-3"_s, u"-3.5"_s, u"-3"_s, u"-3.5"_s},
    // More than nine integer digits do not fit a field: it stays empty, never cut short.
    {u"100000"_s, u"10000"_s, u"-1"_s, u"1000000000"_s, u"999999999"_s, u""_s, u"999999999"_s},
    {u"999999999"_s, u"999999999"_s, u"0"_s, u"999999998000000001"_s, u"999999998000000001"_s,
     u""_s, u""_s},
    {u"999999999.999"_s, u"999999999.999"_s, u"999999999.999"_s, u"999999999998000000"_s,
     u"1000000000997999999.999"_s, u""_s, u""_s},
};

// Each row is checked twice, first through the function with its exact results and then through
// the window, where the same inputs pass through the fields and their digit limits.
TEST_F(FormMainDocumentsTest, AmountAndTotalFollowTheFixedPointArithmetic) {
    start();
    choose(kDeliveryNote);
    for (const AmountCase& row : kAmounts) {
        SCOPED_TRACE(
            (row.quantity + u" x "_s + row.unitPrice + u" + "_s + row.shipping).toStdString());
        EXPECT_EQ(deliveryNoteAmounts(row.quantity, row.unitPrice, row.shipping),
                  (DeliveryNoteAmounts{row.amount, row.total}));
        // In the window: Enter in the quantity computes what the fields hold.
        form->NumEdit_1->setText(row.quantity);
        form->NumEdit_2->setText(row.unitPrice);
        form->NumEdit_11->setText(row.shipping);
        form->NumEdit_1->setFocus();
        // Enter comes after all three inputs are set, so the result belongs to this row and not to
        // a mixture with the row before.
        QTest::keyClick(form->NumEdit_1, Qt::Key_Return);
        EXPECT_EQ(form->NumEdit_3->Text(), row.shownAmount);
        EXPECT_EQ(form->NumEdit_12->Text(), row.shownTotal);
    }
}

TEST_F(FormMainDocumentsTest, TypingAQuantityPriceShippingOrReceiptAmountRecomputes) {
    start();
    choose(kDeliveryNote);
    // The fields are emptied first so that the typed digits make up the whole value. The first
    // result below is then 3 times an empty price, which is 0.
    for (TNumEdit* field : {form->NumEdit_1, form->NumEdit_2, form->NumEdit_11}) {
        field->setText(QString());
    }
    typeText(form->NumEdit_1, u"3"_s);
    EXPECT_EQ(form->NumEdit_3->Text(), u"0"_s);
    EXPECT_EQ(form->NumEdit_12->Text(), u"0"_s);
    typeText(form->NumEdit_2, u"1500"_s);
    typeText(form->NumEdit_11, u"500"_s);
    // ValText() carries the group separators, whereas Text() returns the bare number, as the
    // checks at the end of this test show.
    EXPECT_EQ(form->NumEdit_3->ValText(), u"4,500"_s);
    EXPECT_EQ(form->NumEdit_12->ValText(), u"5,000"_s);

    // The receipt amount takes no part, but its change repeats the delivery note's computation.
    form->NumEdit_2->setText(u"100"_s);
    choose(kReceipt);
    typeText(form->NumEdit_31, u"8"_s);
    // Quantity 3 at the new price of 100 makes 300, and the shipping of 500 makes 800. The 8 typed
    // into the receipt enters neither sum.
    EXPECT_EQ(form->NumEdit_3->Text(), u"300"_s);
    EXPECT_EQ(form->NumEdit_12->Text(), u"800"_s);
}

// Whether a numeric field draws its whole display inside its margins.
testing::AssertionResult drawnWhole(const TNumEdit* field) {
    // QRect::right() is the last pixel inside the rectangle, not the one after it, so the right
    // edge needs a strict comparison while the left edge may equal its margin.
    const QRect drawn = field->DrawRect();
    if (drawn.left() >= field->LeftMargin() &&
        drawn.right() < field->width() - field->RightMargin()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << field->objectName().toStdString() << " draws '" << field->ValText().toStdString()
           << "' at " << drawn.x() << " to " << drawn.right() << " of " << field->width();
}

TEST_F(FormMainDocumentsTest, ValuesWiderThanTheirFieldsAreShownWhole) {
    start();
    choose(kDeliveryNote);
    for (TNumEdit* field : {form->NumEdit_1, form->NumEdit_2, form->NumEdit_11}) {
        field->setText(QString());
    }
    // 100 x 123,456 = 12,345,600. The shipping is still empty and adds nothing, so the amount and
    // the total show the same text.
    typeText(form->NumEdit_1, u"100"_s);
    typeText(form->NumEdit_2, u"123456"_s);
    EXPECT_EQ(form->NumEdit_3->ValText(), u"12,345,600"_s);
    EXPECT_EQ(form->NumEdit_12->ValText(), u"12,345,600"_s);
    EXPECT_TRUE(drawnWhole(form->NumEdit_3));
    EXPECT_TRUE(drawnWhole(form->NumEdit_12));

    QTest::mouseClick(form->NumEdit_11, Qt::LeftButton);
    // Digits and separators are full-width here, so the paste has to convert them before the field
    // can take the number. The nine digits fill the field to its limit, and the total becomes
    // 12,345,600 + 123,456,789 = 135,802,389.
    QGuiApplication::clipboard()->setText(u"１２３，４５６，７８９"_s);
    QTest::keyClick(form->NumEdit_11, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->NumEdit_11->ValText(), u"123,456,789"_s);
    EXPECT_TRUE(drawnWhole(form->NumEdit_11));
    EXPECT_EQ(form->NumEdit_12->ValText(), u"135,802,389"_s);
    EXPECT_TRUE(drawnWhole(form->NumEdit_12));
}

TEST_F(FormMainDocumentsTest, APasteThatWouldLoseDigitsIsRefusedWithANotice) {
    start();
    choose(kDeliveryNote);
    form->NumEdit_1->setText(u"1234"_s);
    QTest::mouseClick(form->NumEdit_1, Qt::LeftButton);
    const QString guidance = form->Panel_HelpMess->text();
    // Each text breaks one limit when added to 1234: 567890 would make ten integer digits, and
    // 5.6789 has four decimals. The whole paste is refused, with no part of it taken over.
    for (const QString& clipboard : {u"567890"_s, u"5.6789"_s}) {
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(form->NumEdit_1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form->NumEdit_1->Text(), u"1234"_s) << clipboard.toStdString();
    }
    EXPECT_EQ(form->Panel_HelpMess->text(), u"桁数が多すぎるため貼り付けできません"_s);
    // The text kept from before the pastes shows that the notice was caused by them and was not
    // already in the panel.
    EXPECT_NE(guidance, form->Panel_HelpMess->text());

    // A paste that fits goes in as before.
    QGuiApplication::clipboard()->setText(u"5"_s);
    QTest::keyClick(form->NumEdit_1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->NumEdit_1->Text(), u"12345"_s);
}

// Up moves on to the next field, as Enter does. Answering no leads to a fixed field and not back
// to the one the key was pressed in: the postal code after F2, the first item line after F11.
TEST_F(FormMainDocumentsTest, KeysOfTheQuantityAndTheReceiptAmount) {
    start();
    choose(kDeliveryNote);
    form->NumEdit_1->setFocus();
    QTest::keyClick(form->NumEdit_1, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form->NumEdit_2);

    form->NumEdit_1->setFocus();
    prompter.answers = {false};
    QTest::keyClick(form->NumEdit_1, Qt::Key_F2);
    EXPECT_EQ(prompter.questions, QStringList{u"終了しますか?"_s});
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Zip);
    EXPECT_TRUE(form->isVisible());

    choose(kReceipt);
    form->NumEdit_1->setText(u"2"_s);
    form->NumEdit_2->setText(u"3"_s);
    form->NumEdit_31->setFocus();
    // Enter in the receipt's amount also repeats the delivery note's computation, 2 x 3 = 6,
    // although that group is hidden at this point.
    QTest::keyClick(form->NumEdit_31, Qt::Key_Return);
    EXPECT_EQ(form->NumEdit_3->Text(), u"6"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->NumEdit_ASlipno_31);

    form->NumEdit_31->setFocus();
    prompter.answers = {false};
    QTest::keyClick(form->NumEdit_31, Qt::Key_F11);
    // The list still holds the exit question from the F2 above, so only its last entry is
    // compared.
    EXPECT_EQ(prompter.questions.constLast(), u"印刷しますか?"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_G1);

    form->NumEdit_31->setFocus();
    QTest::keyClick(form->NumEdit_31, Qt::Key_F7);
    EXPECT_EQ(setup.openedOn.size(), 1);
}

TEST_F(FormMainDocumentsTest, TabWalksTheFieldsOfTheShownGroupAfterThePaperKind) {
    start();
    // The names of the fields Tab reaches from the paper-kind list.
    const auto walk = [this](int steps) {
        form->ComboBox_SEL->setFocus();
        QStringList reached;
        for (int i = 0; i < steps; ++i) {
            // Each Tab goes to whichever control has the focus at that step, so the list records
            // the real path, including any stop that should not be there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget()->objectName());
        }
        return reached;
    };
    choose(kDeliveryNote);
    // NumEdit_3 and NumEdit_12 are absent because computed fields are no Tab stops. The sixth step
    // lands on the button after the group, which proves that the walk ends with these five fields.
    EXPECT_EQ(walk(6),
              (QStringList{u"DateTimePicker_ASLP_DATE"_s, u"NumEdit_ASlipno"_s, u"NumEdit_1"_s,
                           u"NumEdit_2"_s, u"NumEdit_11"_s, u"BitBtn_SendMail"_s}));
    choose(kReceipt);
    EXPECT_EQ(walk(5), (QStringList{u"DateTimePicker_31"_s, u"NumEdit_31"_s,
                                    u"NumEdit_ASlipno_31"_s, u"Edit_31"_s, u"BitBtn_SendMail"_s}));
    choose(0);
    EXPECT_EQ(walk(1), QStringList{u"BitBtn_SendMail"_s});
}

TEST_F(FormMainDocumentsTest, TheSlipsGetTheValueTextsOfBothGroups) {
    start();
    form->NumEdit_ASlipno->setText(u"12"_s);
    // The separator is typed in but must not come out: the slip receives 1234. The values also
    // agree with each other (1234 x 0.5 = 617, and 617 - 8 = 609), so a recomputation along the
    // way would not change what is expected.
    form->NumEdit_1->setText(u"1,234"_s);
    form->NumEdit_2->setText(u"0.5"_s);
    form->NumEdit_3->setText(u"617"_s);
    form->NumEdit_11->setText(u"-8"_s);
    form->NumEdit_12->setText(u"609"_s);
    form->NumEdit_ASlipno_31->setText(u"5"_s);
    form->NumEdit_31->setText(u"3000"_s);
    form->Edit_31->setText(u"お品代として"_s);
    const SlipFields fields = slipFieldsOf(*form);
    const DeliveryNoteValues& note = fields.deliveryNote;
    EXPECT_EQ((QStringList{note.slipNumber, note.quantity, note.unitPrice, note.amount,
                           note.shipping, note.total}),
              (QStringList{u"12"_s, u"1234"_s, u"0.5"_s, u"617"_s, u"-8"_s, u"609"_s}));
    EXPECT_EQ((QStringList{fields.receipt.number, fields.receipt.amount, fields.receipt.proviso}),
              (QStringList{u"5"_s, u"3000"_s, u"お品代として"_s}));
}

}  // namespace

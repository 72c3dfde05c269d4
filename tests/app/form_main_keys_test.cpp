// Keyboard flow of the main window, driven by real key and mouse events offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "app/date_picker.h"
#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/program_printer.h"
#include "controls/num_edit.h"
#include "printer/system_pack_printer.h"
#include "tests/support/form_start.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The label is compared with this text exactly, so its full-width spaces count too.
const QString kWarning = u"警告:おところ①の文字数が多すぎます。　おところ②へ分割してください"_s;

class FormMainKeysTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(showStarted(form)); }

    static QWidget* focused() { return QApplication::focusWidget(); }

    // The key goes to the control that has the focus now, so one must have it; repeated calls
    // follow the focus from field to field.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    void focus(QWidget* field) {
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    // The controls Tab reaches from the postal code, up to and including the postal code again.
    QStringList tabWalk(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        focus(form.Edit_Zip);
        QStringList walk;
        // The limit of 40 steps ends a walk that never comes back to the postal code. The test
        // then fails on the list it collected and does not hang.
        for (int i = 0; i < 40; ++i) {
            press(key, modifiers);
            walk.append(focused()->objectName());
            if (focused() == form.Edit_Zip) {
                break;
            }
        }
        return walk;
    }

    // Setting the index in code does not emit activated(), which Qt reserves for a choice by the
    // user, so the signal is sent by hand to run what such a choice runs.
    void chooseKind(int index) {
        form.ComboBox_SEL->setCurrentIndex(index);
        Q_EMIT form.ComboBox_SEL->activated(index);
    }

    // The fields of the shown group belong between the paper-kind list and the mail button. The
    // postal code stands last because tabWalk() starts from it and records it only on the return.
    QStringList orderWith(const QList<QWidget*>& groupFields) const {
        QList<QWidget*> order{form.Edit_Add1, form.Edit_Add2, form.Edit_Custo1, form.Edit_tel,
                              form.Edit_G1,   form.Edit_G2,   form.Edit_G3,     form.ComboBox_SEL};
        order += groupFields;
        order += QList<QWidget*>{form.BitBtn_SendMail, form.PageControl_My, form.CheckBox_My,
                                 form.Edit_MyZip,      form.Edit_MyADD1,    form.Edit_MyADD2,
                                 form.Edit_My,         form.Edit_MyTEL,     form.BitBtn_My,
                                 form.Edit_Zip};
        QStringList names;
        for (const QWidget* control : order) {
            names.append(control->objectName());
        }
        return names;
    }

    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
    ScopedPrinter installed{printer};
    ScriptedPrompter prompter;
    ScriptedPrinterSetup setup;
    TForm_Main form{&prompter, &setup};
};

TEST_F(FormMainKeysTest, EnterWalksTheDestinationAndItemLinesToThePaperKind) {
    EXPECT_EQ(focused(), form.Edit_Zip);
    EXPECT_EQ(form.Panel_HelpMess->text(), u"お届け先の郵便番号を入力して下さい"_s);
    // Five presses lead from the postal code through both address lines, the name and the
    // telephone to the first item line. The next three pass the item lines and stop at the
    // paper-kind list.
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Return);
    }
    EXPECT_EQ(focused(), form.Edit_G1);
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Return);
    }
    EXPECT_EQ(focused(), form.ComboBox_SEL);
    // Enter does nothing in the paper-kind list.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.ComboBox_SEL);
    EXPECT_EQ(form.ComboBox_SEL->currentIndex(), 0);
}

TEST_F(FormMainKeysTest, TabOrderFollowsTheShownGroupForwardsAndBackwards) {
    const QStringList noGroup = orderWith({});
    EXPECT_EQ(tabWalk(Qt::Key_Tab), noGroup);

    chooseKind(6);
    const QStringList deliveryNote = orderWith({form.DateTimePicker_ASLP_DATE, form.NumEdit_ASlipno,
                                                form.NumEdit_1, form.NumEdit_2, form.NumEdit_11});
    EXPECT_EQ(tabWalk(Qt::Key_Tab), deliveryNote);

    chooseKind(7);
    const QStringList receipt =
        orderWith({form.DateTimePicker_31, form.NumEdit_31, form.NumEdit_ASlipno_31, form.Edit_31});
    EXPECT_EQ(tabWalk(Qt::Key_Tab), receipt);

    // The forward list ends with the postal code, so the reversed copy skips that entry and gets
    // it back at the end, where the backward walk arrives too.
    QStringList backwards(receipt.rbegin() + 1, receipt.rend());
    backwards.append(form.Edit_Zip->objectName());
    EXPECT_EQ(tabWalk(Qt::Key_Backtab, Qt::ShiftModifier), backwards);
}

TEST_F(FormMainKeysTest, EnterWalksTheNumericFieldsAndPressesFocusedButtons) {
    chooseKind(6);
    focus(form.DateTimePicker_ASLP_DATE);
    const QList<QWidget*> expected{form.NumEdit_ASlipno, form.NumEdit_1, form.NumEdit_2,
                                   form.NumEdit_11, form.BitBtn_SendMail};
    for (QWidget* next : expected) {
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), next);
    }

    // The first Enter only moves from the last sender field to the save button. The second one
    // presses the button, which shows as the question; the queued answer declines it.
    focus(form.Edit_MyTEL);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.BitBtn_My);
    prompter.answers = {false};
    press(Qt::Key_Return);
    EXPECT_EQ(prompter.questions, QStringList{u"ご依頼主を登録しますか?"_s});
}

TEST_F(FormMainKeysTest, FunctionKeysActFromTheFieldsOfTheTableOnly) {
    const QList<QWidget*> withHandler{form.Edit_Zip, form.Edit_Add1, form.Edit_G2, form.Edit_MyTEL};
    for (QWidget* field : withHandler) {
        // The questions are cleared for each field, so the comparison below sees just the one this
        // key press raised.
        prompter.questions.clear();
        focus(field);
        press(Qt::Key_F11);
        EXPECT_EQ(prompter.questions, QStringList{u"印刷しますか?"_s})
            << field->objectName().toStdString();
        // No leaves the caret in the first item line.
        EXPECT_EQ(focused(), form.Edit_G1);
    }
    for (QWidget* field :
         {static_cast<QWidget*>(form.ComboBox_SEL), static_cast<QWidget*>(form.Memo1)}) {
        prompter.questions.clear();
        focus(field);
        // These controls have no function keys of their own, so none of the three may ask a
        // question or open the printer setup.
        for (int key : {Qt::Key_F11, Qt::Key_F2, Qt::Key_F7}) {
            press(key);
        }
        EXPECT_TRUE(prompter.questions.isEmpty()) << field->objectName().toStdString();
        EXPECT_TRUE(setup.openedOn.isEmpty());
    }

    focus(form.Edit_Zip);
    press(Qt::Key_F7);
    // Exactly one opening also confirms that the presses in the loop above added none.
    EXPECT_EQ(setup.openedOn.size(), 1);

    chooseKind(6);
    prompter.questions.clear();
    focus(form.NumEdit_2);
    press(Qt::Key_F2);
    EXPECT_EQ(prompter.questions, QStringList{u"終了しますか?"_s});
    EXPECT_TRUE(form.isVisible());
}

// Enter has to stay with the text box here. If it moved the focus as it does in the single-line
// fields, pasted text could not be continued on a new line.
TEST_F(FormMainKeysTest, EnterInThePasteBoxStartsANewLine) {
    focus(form.Memo1);
    QTest::keyClicks(form.Memo1, u"abc"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.Memo1);
    EXPECT_EQ(form.Memo1->toPlainText(), u"abc\n"_s);
    EXPECT_EQ(form.Panel_HelpMess->text(),
              u"テキストを貼り付けることができます　７行以内に収めてください"_s);
}

TEST_F(FormMainKeysTest, UpMovesOnLikeEnterExceptInThePostalCode) {
    focus(form.Edit_Zip);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), form.Edit_Zip);
    focus(form.Edit_Add1);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), form.Edit_Add2);
    focus(form.Edit_G2);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), form.Edit_G3);
}

// In a plain QDateTimeEdit, Up raises the section the caret stands in. Here it must move to the
// next field with the date untouched, whichever section is current, while Down keeps its usual
// effect.
TEST_F(FormMainKeysTest, UpInADatePickerMovesOnAndLeavesItsDate) {
    const QDate issued(2026, 12, 16);
    for (const auto& [kind, picker, next] :
         {std::tuple<int, DatePicker*, QWidget*>{6, form.DateTimePicker_ASLP_DATE,
                                                 form.NumEdit_ASlipno},
          std::tuple<int, DatePicker*, QWidget*>{7, form.DateTimePicker_31, form.NumEdit_31}}) {
        // The kind is chosen first because a picker in a hidden group cannot take the focus.
        chooseKind(kind);
        picker->setDate(issued);
        // Whichever part of the date the caret stands in.
        for (const QDateTimeEdit::Section part :
             {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection, QDateTimeEdit::YearSection}) {
            focus(picker);
            picker->setCurrentSection(part);
            press(Qt::Key_Up);
            EXPECT_EQ(focused(), next) << picker->objectName().toStdString();
            EXPECT_EQ(picker->date(), issued) << picker->objectName().toStdString();
        }
        // The picker's own keys still change the date.
        focus(picker);
        picker->setCurrentSection(QDateTimeEdit::DaySection);
        press(Qt::Key_Down);
        EXPECT_EQ(focused(), picker);
        // The day section was current, so Down takes the date from 16 to 15 December and leaves
        // the month and year alone.
        EXPECT_EQ(picker->date(), issued.addDays(-1));
    }
}

TEST_F(FormMainKeysTest, EachFieldShowsItsGuidanceAndNumericFieldsKeepThePreviousOne) {
    const std::pair<QLineEdit*, QString> table[] = {
        {form.Edit_Add1, u"お届け先のおところ①を入力して下さい"_s},
        {form.Edit_Add2, u"お届け先のおところ②を入力して下さい"_s},
        {form.Edit_Custo1, u"お届け先のおなまえを入力して下さい"_s},
        {form.Edit_tel, u"お届け先のでんわを入力して下さい"_s},
        {form.Edit_G3, u"品名を入力して下さい"_s},
        {form.Edit_MyZip, u"ご依頼主の郵便番号を入力して下さい"_s},
        {form.Edit_MyADD1, u"ご依頼主のおところ①を入力して下さい"_s},
        {form.Edit_MyADD2, u"ご依頼主のおところ②を入力して下さい"_s},
        {form.Edit_My, u"ご依頼主のおなまえを入力して下さい"_s},
        {form.Edit_MyTEL, u"ご依頼主のでんわを入力して下さい"_s},
        {form.Edit_Zip, u"お届け先の郵便番号を入力して下さい"_s},
    };
    // The postal code comes last in the table because it has the focus at the start: focusing it
    // first would change nothing and prove nothing.
    for (const auto& [field, guidance] : table) {
        focus(field);
        EXPECT_EQ(form.Panel_HelpMess->text(), guidance) << field->objectName().toStdString();
    }

    chooseKind(7);
    focus(form.Edit_31);
    EXPECT_EQ(form.Panel_HelpMess->text(), u"品名を入力して下さい"_s);

    chooseKind(6);
    focus(form.Edit_G3);
    // Neither the list, the picker nor the number field sets a guidance of its own, so the text of
    // the last item line is still there after three Tabs.
    press(Qt::Key_Tab);  // the paper-kind list
    press(Qt::Key_Tab);  // the date picker
    press(Qt::Key_Tab);  // the delivery-note number
    EXPECT_EQ(focused(), form.NumEdit_ASlipno);
    EXPECT_EQ(form.Panel_HelpMess->text(), u"品名を入力して下さい"_s);
}

// Forty full-width characters still pass, and a single half-width one more is too many. The
// warning is worked out only when an address line is entered, so it appears on the move to the
// second line and goes away when the shortened first line is entered again.
TEST_F(FormMainKeysTest, AddressWarningIsEvaluatedOnEnteringEitherAddressLine) {
    form.Edit_Add1->setText(QString(40, u'あ'));
    focus(form.Edit_Add1);
    EXPECT_TRUE(form.Label_Warning->text().isEmpty());

    QTest::keyClick(form.Edit_Add1, Qt::Key_End);
    QTest::keyClicks(form.Edit_Add1, u"x"_s);
    EXPECT_TRUE(form.Label_Warning->text().isEmpty()) << "not while typing";
    focus(form.Edit_Add2);
    EXPECT_EQ(form.Label_Warning->text(), kWarning);

    form.Edit_Add1->setText(QString(40, u'あ'));
    focus(form.Edit_Add1);
    EXPECT_TRUE(form.Label_Warning->text().isEmpty());
}

TEST_F(FormMainKeysTest, EnteringPutsTheCaretAtTheEndWithNothingSelected) {
    form.Edit_Custo1->setText(u"山田 太郎 様"_s);
    focus(form.Edit_Zip);
    // Three Tabs lead over both address lines to the name. A QLineEdit normally selects its whole
    // text when Tab enters it, so the next typed character would replace the name if the selection
    // were not cleared.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), form.Edit_Custo1);
    EXPECT_FALSE(form.Edit_Custo1->hasSelectedText());
    EXPECT_EQ(form.Edit_Custo1->cursorPosition(), form.Edit_Custo1->text().size());

    // A click into the middle of the text still leaves the caret at its end.
    form.Edit_Add2->setText(u"サンプルビル3F 101号室"_s);
    QTest::mouseClick(form.Edit_Add2, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
    QApplication::processEvents();
    ASSERT_EQ(focused(), form.Edit_Add2);
    EXPECT_FALSE(form.Edit_Add2->hasSelectedText());
    EXPECT_EQ(form.Edit_Add2->cursorPosition(), form.Edit_Add2->text().size());

    // Once in the field, a click places the caret as usual.
    QTest::mouseClick(form.Edit_Add2, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
    // The field already has the focus, so this click does not enter it and the caret stays where
    // the mouse put it, short of the end.
    EXPECT_LT(form.Edit_Add2->cursorPosition(), form.Edit_Add2->text().size());
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "tests/support/form_start.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kWarning = u"警告:おところ①の文字数が多すぎます。　おところ②へ分割してください"_s;

// The prompter is declared before the window because the window receives its address and must be
// destroyed first.
class FormMainTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(showStarted(form)); }

    // Fills the six texts that the destination clear has to empty, and three more that it has to
    // leave alone: an item, the sender and the paste box. The warning is set by hand because
    // assigning an address does not raise it.
    void fillEverything() {
        form.Edit_Zip->setText(u"100-0001"_s);
        form.Edit_Add1->setText(u"東京都千代田区千代田1-1"_s);
        form.Edit_Add2->setText(u"サンプルビル3F"_s);
        form.Edit_Custo1->setText(u"山田 太郎"_s);
        form.Edit_tel->setText(u"03-0000-0000"_s);
        form.Label_Warning->setText(kWarning);
        form.Edit_G1->setText(u"品物"_s);
        form.Edit_My->setText(u"ご依頼主"_s);
        form.Memo1->setPlainText(u"貼り付け"_s);
    }

    // Includes the warning label, because clearing the destination has to remove the warning with
    // the address.
    QStringList destination() const {
        return {form.Edit_Zip->text(),    form.Edit_Add1->text(), form.Edit_Add2->text(),
                form.Edit_Custo1->text(), form.Edit_tel->text(),  form.Label_Warning->text()};
    }

    ScriptedPrompter prompter;
    TForm_Main form{&prompter};
};

TEST_F(FormMainTest, StartsWithTheCaretInThePostalCodeAndOnlyF2F9F11AndF12Enabled) {
    EXPECT_EQ(QApplication::focusWidget(), form.Edit_Zip);
    EXPECT_EQ(form.windowTitle(),
              u"rivo　送り状印刷　< (定型封筒等　ｲﾝｸｼﾞｪｯﾄ/ﾚｰｻﾞｰﾌﾟﾘﾝﾀ対応)　> ver1.13"_s);
    for (int i = 0; i < 12; ++i) {
        // Looks the button up by object name, which counts from one: i == 1 finds SpeedButton_F2.
        QToolButton* key = form.findChild<QToolButton*>(u"SpeedButton_F%1"_s.arg(i + 1));
        ASSERT_NE(key, nullptr);
        const bool active = i == 1 || i == 8 || i == 10 || i == 11;
        EXPECT_EQ(key->isEnabled(), active) << i + 1;
        // A key without a function shows its own name, so i == 0 expects "F1".
        const QString expected = i == 1    ? u"中止"_s
                                 : i == 8  ? u"一括印刷"_s
                                 : i == 10 ? u"印刷"_s
                                 : i == 11 ? u"ﾌﾟﾚﾋﾞｭｰ"_s
                                           : u"F%1"_s.arg(i + 1);
        EXPECT_EQ(key->text(), expected);
    }
    // The preview's and the order list's captions fit their buttons, as the others do.
    for (const QToolButton* added : {form.SpeedButton_F[8], form.SpeedButton_F[11]}) {
        // Keeps six pixels for the button's edges. At a width of 55, as F12 has, the caption must
        // measure less than 49 pixels.
        EXPECT_LT(added->fontMetrics().horizontalAdvance(added->text()), added->width() - 6);
    }
    EXPECT_EQ(form.SpeedButton_F[11]->toolTip(), u"印刷する内容を画面で確かめます"_s);
    // Without a settings file the offsets are the file's defaults.
    EXPECT_EQ(form.Label_Prn_Top->text(), u"0"_s);
    EXPECT_EQ(form.Label_Prn_Left->text(), u"0"_s);
    EXPECT_FALSE(form.Label_CurrentDir->text().isEmpty());
    EXPECT_EQ(form.DateTimePicker_1->isVisible(), false);
    EXPECT_EQ(form.size(), QSize(677, 636));
}

TEST_F(FormMainTest, ControlsCarryTheirNamesPlacesAndLists) {
    // Each rectangle is x, y, width and height within the widget's parent. Edit_Zip and Edit_MyZip
    // would overlap if both were measured from the same corner.
    const struct {
        const char* name;
        QRect geometry;
    } places[] = {
        {"Memo1", {114, 4, 474, 108}},
        {"Edit_Zip", {114, 25, 103, 24}},
        {"Edit_Add1", {114, 49, 440, 24}},
        {"Edit_Custo1", {114, 97, 360, 24}},
        {"Edit_tel", {114, 121, 140, 24}},
        {"Edit_MyZip", {114, 22, 78, 23}},
        {"Edit_G3", {355, 51, 270, 24}},
        {"ComboBox_SEL", {75, 77, 194, 23}},
        {"GroupBox1", {12, 3, 285, 148}},
        {"BitBtn_SendMail", {601, 67, 60, 20}},
        {"SpeedButton_F12", {625, 1, 55, 26}},
        // Moved or widened where a text did not show in full.
        {"Label_Warning", {220, 31, 455, 16}},
        {"ComboBox2", {6, 36, 271, 21}},
        {"ComboBox3", {6, 56, 271, 21}},
    };
    for (const auto& place : places) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(place.name));
        // A missing widget ends the test, since the next line dereferences the pointer. A wrong
        // place only marks a failure, and the loop goes on to the other widgets.
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    }
    // The settings file stores the position in this list, so changing the order of the entries
    // would give saved files another paper kind.
    ASSERT_EQ(form.ComboBox_SEL->count(), 8);
    EXPECT_EQ(form.ComboBox_SEL->itemText(0), u"角２封筒(縦)A4"_s);
    EXPECT_EQ(form.ComboBox_SEL->itemText(7), u"領収証A5(横)"_s);
    // A limit counts characters, not bytes: a wide character uses up one place, just as a digit
    // does.
    EXPECT_EQ(form.Edit_Zip->entryLimit(), 16);
    EXPECT_EQ(form.Edit_Custo1->entryLimit(), 80);
    EXPECT_EQ(form.Edit_G1->entryLimit(), 30);
    EXPECT_EQ(form.Edit_MyZip->entryLimit(), 8);
    // Postal code and telephone number are entered without an input method, while the address
    // needs one for Japanese text.
    EXPECT_FALSE(form.Edit_Zip->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(form.Edit_tel->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(form.Edit_Add1->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(FormMainTest, DestinationClearAsksFirst) {
    fillEverything();
    const QStringList before = destination();

    prompter.answers = {false};
    QTest::mouseClick(form.BitBtn_CLS, Qt::LeftButton);
    EXPECT_EQ(prompter.questions, QStringList{u"お届け先をクリアますか?"_s});
    // The refusal has to leave the fields filled, because the second half of the test clears the
    // same texts.
    EXPECT_EQ(destination(), before);

    prompter.answers = {true};
    QTest::mouseClick(form.BitBtn_CLS, Qt::LeftButton);
    // Six empty strings: the five fields and the warning label.
    EXPECT_EQ(destination(), QStringList(6));
    EXPECT_EQ(form.Edit_G1->text(), u"品物"_s);
    EXPECT_EQ(form.Edit_My->text(), u"ご依頼主"_s);
    EXPECT_EQ(form.Memo1->toPlainText(), u"貼り付け"_s);
}

TEST_F(FormMainTest, PasteBoxClearEmptiesWithoutAskingAndTurnsGrey) {
    const QColor grey(192, 192, 192);
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), grey);
    form.Memo1->setPlainText(u"\n"_s);
    EXPECT_NE(form.Memo1->palette().color(QPalette::Base), grey);
    form.Memo2()->setPlainText(u"折り返し"_s);

    QTest::mouseClick(form.BitBtn_MemoCLS, Qt::LeftButton);
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(form.Memo2()->toPlainText().isEmpty());
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), grey);
}

TEST_F(FormMainTest, ExitAnsweredNoKeepsEveryFieldAndFocusesThePostalCode) {
    fillEverything();
    const QStringList before = destination();
    // The window starts with the caret in the postal code. Moving it away first makes the later
    // focus check prove that the refusal brought it back.
    form.Edit_G1->setFocus();

    prompter.answers = {false};
    QTest::mouseClick(form.SpeedButton_F[1], Qt::LeftButton);
    EXPECT_EQ(prompter.questions, QStringList{u"終了しますか?"_s});
    EXPECT_EQ(destination(), before);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.Edit_Zip);

    prompter.answers = {true};
    QTest::mouseClick(form.SpeedButton_F[1], Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormMainTest, AddressWarningAtFortyOneCodeUnits) {
    // Forty units are still accepted; the warning begins at 41.
    form.Edit_Add1->setText(QString(40, u'あ'));
    form.Edit_Warning();
    EXPECT_TRUE(form.Label_Warning->text().isEmpty());

    form.Edit_Add1->setText(QString(41, u'あ'));
    EXPECT_TRUE(form.Label_Warning->text().isEmpty()) << "never evaluated while typing";
    form.Edit_Warning();
    EXPECT_EQ(form.Label_Warning->text(), kWarning);

    // A character outside the basic plane counts as two code units.
    form.Edit_Add1->setText(QString(38, u'あ') + u"𠮷"_s);
    form.Edit_Warning();
    // The label still held the warning from the step before, so this also shows that
    // Edit_Warning() removes one that no longer applies.
    EXPECT_TRUE(form.Label_Warning->text().isEmpty());
    form.Edit_Add1->setText(QString(39, u'あ') + u"𠮷"_s);
    form.Edit_Warning();
    EXPECT_EQ(form.Label_Warning->text(), kWarning);
}

}  // namespace

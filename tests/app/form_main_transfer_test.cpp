// The transfer from pasted text and the self-folding fields, driven through the real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "tests/support/form_start.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kWarning = u"警告:おところ①の文字数が多すぎます。　おところ②へ分割してください"_s;
// Background of the paste box while it is empty.
const QColor kGrey(192, 192, 192);

// Labelled lines as a web form sends them. A transfer drops the labels and the mail line and joins
// the prefecture to the first address line, so seven lines fill five fields.
const QStringList kWebForm{
    u"郵便番号：100-0001"_s,       u"都道府県：東京都"_s, u"住所1：千代田区千代田1-1"_s,
    u"住所2：サンプルビル3F"_s,    u"氏名：山田 太郎"_s,  u"電話番号：03-0000-0000"_s,
    u"メール：taro@example.com"_s,
};

// Types text as key presses carrying the characters, one by one.
void typeText(QWidget* widget, const QString& text) {
    // Walks over UTF-16 units, so a character outside the basic plane would arrive as two separate
    // key events. Each event changes the text by itself, so a folding field folds after every
    // character.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class FormMainTransferTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(showStarted(form)); }

    void pasteIntoPasteBox(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        // The click goes to the viewport, which receives the mouse events of a text box, and gives
        // the box the focus. The key press afterwards goes to the box itself.
        QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
        QTest::keyClick(form.Memo1, Qt::Key_V, Qt::ControlModifier);
        // A text box hands its line ends back as a single \n, so the expected text is converted
        // first. QString(text) makes a copy, because replace() changes the string it is called on.
        ASSERT_EQ(form.Memo1->toPlainText(), QString(text).replace(u"\r\n"_s, u"\n"_s));
    }

    void transfer() { QTest::mouseClick(form.BitBtn_1, Qt::LeftButton); }

    QStringList destination() const {
        return {form.Edit_Zip->text(), form.Edit_Add1->text(), form.Edit_Add2->text(),
                form.Edit_Custo1->text(), form.Edit_tel->text()};
    }

    // An empty box gives a list with one empty string, not an empty list.
    QStringList pasteBoxLines() const { return form.Memo1->toPlainText().split(u'\n'); }

    ScriptedPrompter prompter;
    TForm_Main form{&prompter};
};

TEST_F(FormMainTransferTest, TheWebFormExampleFromPasteBoxToFields) {
    // Old values show that the transfer replaces the content of a field instead of adding to it.
    form.Edit_Add2->setText(u"前の住所"_s);
    form.Edit_Custo1->setText(u"前の名前"_s);
    pasteIntoPasteBox(kWebForm.join(u"\r\n"_s));

    transfer();

    EXPECT_EQ(destination(), (QStringList{u"100-0001"_s, u"東京都千代田区千代田1-1"_s,
                                          u"サンプルビル3F"_s, u"山田 太郎"_s, u"03-0000-0000"_s}));
    // The prefecture is joined to the address only in the field. In the paste box it keeps its own
    // line, so six of the seven pasted lines remain.
    EXPECT_EQ(pasteBoxLines(),
              (QStringList{u"100-0001"_s, u"東京都"_s, u"千代田区千代田1-1"_s, u"サンプルビル3F"_s,
                           u"山田 太郎"_s, u"03-0000-0000"_s}));
    EXPECT_EQ(QApplication::focusWidget(), form.Edit_Zip);
    EXPECT_TRUE(form.Label_Warning->text().isEmpty());
    EXPECT_TRUE(prompter.notices.isEmpty());
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(form.Memo1->textCursor().position(), 0);
    EXPECT_NE(form.Memo1->palette().color(QPalette::Base), kGrey);
}

TEST_F(FormMainTransferTest, ThePasteBoxShowsItsFirstLineAfterTheTransfer) {
    QStringList pasted;
    for (int i = 1; i <= 20; ++i) {
        pasted.append(u"行%1 "_s.arg(i) + QString(40, u'あ'));
    }
    pasteIntoPasteBox(pasted.join(u'\n'));
    // Pasting must have scrolled the box both ways, or the zeros after the transfer would prove
    // nothing.
    ASSERT_GT(form.Memo1->verticalScrollBar()->value(), 0);
    ASSERT_GT(form.Memo1->horizontalScrollBar()->value(), 0);

    transfer();

    // Of the twenty lines seven are kept. With at most 44 characters each they stay within the
    // wrapping width, so none is split in two.
    EXPECT_EQ(pasteBoxLines().size(), 7);
    EXPECT_EQ(form.Memo1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form.Memo1->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(form.Memo1->textCursor().position(), 0);
}

TEST_F(FormMainTransferTest, NoUsableLineShowsTheNoticeAndKeepsTheFields) {
    form.Edit_Zip->setText(u"100-0001"_s);
    // The address is already one unit too long here, but no warning shows until the transfer
    // evaluates it.
    form.Edit_Add1->setText(QString(41, u'あ'));
    form.Edit_Custo1->setText(u"山田 太郎"_s);
    const QStringList before = destination();
    // Blanks, a mail address and a tab: none of the three lines leaves anything to transfer.
    form.Memo1->setPlainText(u"  \ntaro@example.com\n\t"_s);

    transfer();

    EXPECT_EQ(prompter.notices, QStringList{u"転送テキストがありません"_s});
    EXPECT_EQ(destination(), before);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), kGrey);
    // The warning is evaluated on this outcome as well.
    EXPECT_EQ(form.Label_Warning->text(), kWarning);
}

TEST_F(FormMainTransferTest, TheWarningFollowsTheNewFirstAddressLine) {
    // The prefecture on its own line joins the first address line: 3 + 39 code units.
    form.Memo1->setPlainText(u"東京都\n千代田区"_s + QString(32, u'あ') + u"1-1\n山田"_s);
    transfer();
    // Joined, the line has 42 units, two more than are allowed. If the prefecture were not joined,
    // 39 units would raise no warning.
    ASSERT_GT(form.Edit_Add1->text().size(), 40);
    EXPECT_EQ(form.Label_Warning->text(), kWarning);

    form.Memo1->setPlainText(kWebForm.join(u'\n'));
    // The same label is evaluated again, so a short address takes back the earlier warning.
    transfer();
    EXPECT_TRUE(form.Label_Warning->text().isEmpty());
}

TEST_F(FormMainTransferTest, ALineWiderThanTheWrappingBoxComesBackAsTwoLines) {
    const QString wide = u"東京都千代田区千代田一丁目二番地サンプル第一ビル"_s.repeated(3).left(60);
    form.Memo1->setPlainText(wide + u"\n山田 太郎"_s);

    transfer();

    EXPECT_EQ(pasteBoxLines(), (QStringList{wide.left(50), wide.mid(50), u"山田 太郎"_s}));
    EXPECT_EQ(form.Edit_Add1->text(), wide.left(50));
    EXPECT_EQ(form.Edit_Add2->text(), wide.mid(50));
    EXPECT_EQ(form.Memo2()->toPlainText().split(u'\n').first(), wide);
}

TEST_F(FormMainTransferTest, EnteringThePasteBoxShowsItsGuidance) {
    QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
    EXPECT_EQ(form.Panel_HelpMess->text(),
              u"テキストを貼り付けることができます　７行以内に収めてください"_s);
}

TEST_F(FormMainTransferTest, TypedFullWidthDigitsFoldAtOnce) {
    QTest::mouseClick(form.Edit_tel, Qt::LeftButton);
    typeText(form.Edit_tel, u"０３－１２３４－５６７８"_s);
    EXPECT_EQ(form.Edit_tel->text(), u"03-1234-5678"_s);
    // Each wide character folds to exactly one narrow one, so the caret ends behind the twelfth.
    EXPECT_EQ(form.Edit_tel->cursorPosition(), 12);

    // Typed in the middle: the caret stays behind what was typed.
    form.Edit_tel->setText(u"0312345678"_s);
    // Replacing the text during a fold would normally send the caret to the end. From position 2
    // it has to land at 3, just behind the folded mark.
    form.Edit_tel->setCursorPosition(2);
    typeText(form.Edit_tel, u"ー"_s);
    EXPECT_EQ(form.Edit_tel->text(), u"03ｰ12345678"_s);
    EXPECT_EQ(form.Edit_tel->cursorPosition(), 3);
}

TEST_F(FormMainTransferTest, PastedAndAssignedTextsFold) {
    // The postal mark has no narrow form and stays, while the digits and the dash behind it fold.
    QGuiApplication::clipboard()->setText(u"〒１００－０００１"_s);
    QTest::mouseClick(form.Edit_Zip, Qt::LeftButton);
    QTest::keyClick(form.Edit_Zip, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Edit_Zip->text(), u"〒100-0001"_s);

    // A change that folds runs the handler once more, and no more.
    QSignalSpy changes(form.Edit_tel, &QLineEdit::textChanged);
    form.Edit_tel->setText(u"ガ０３"_s);
    // Folding can lengthen a text: the voiced kana becomes two characters, so three turn into
    // four.
    EXPECT_EQ(form.Edit_tel->text(), u"ｶﾞ03"_s);
    // One signal comes from the assigned text and one from its folded form. That form folds to
    // itself, which ends the chain; the plain "03" below therefore adds just one more.
    EXPECT_EQ(changes.count(), 2);
    form.Edit_tel->setText(u"03"_s);
    EXPECT_EQ(changes.count(), 3);

    // Only these two fields fold themselves.
    form.Edit_Add1->setText(u"東京都千代田区１－１"_s);
    EXPECT_EQ(form.Edit_Add1->text(), u"東京都千代田区１－１"_s);
}

}  // namespace

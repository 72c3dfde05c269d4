// "メール読取" and "元に戻す" in the real window: the choice of reader behind テキスト転送, what
// the guidance line says after it, taking a transfer back, and the choice kept in the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/limited_line_edit.h"
#include "shop_files/main_settings.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The tests raise this warning with 41 full-width characters in Edit_Add1, and use it to see
// whether the warning follows the field when texts are transferred, kept or taken back.
const QString kWarning = u"警告:おところ①の文字数が多すぎます。　おところ②へ分割してください"_s;

// A heading line and a 様 that the plain transfer reads into the name.
const QString kOrderMail =
    u"【お届け先】\n〒100-0001\n東京都千代田区千代田1-1\n第1ビル7階\n山田 太郎 様"_s;

class FormMainMailReaderTest : public StartedWindowTest {
protected:
    // The order is postal code, the two address lines, name, telephone; the expected lists below
    // rely on it.
    QStringList destination() const {
        return {form->Edit_Zip->text(), form->Edit_Add1->text(), form->Edit_Add2->text(),
                form->Edit_Custo1->text(), form->Edit_tel->text()};
    }
    // Replaces the whole paste box, then presses the transfer button, so the text goes through
    // whichever reader the check box has selected at that moment.
    void transfer(const QString& text) {
        form->Memo1->setPlainText(text);
        QTest::mouseClick(form->BitBtn_1, Qt::LeftButton);
    }
    void chooseReader(bool on) {
        // A click toggles the box, so it is made only when the state differs. It lands 8 pixels
        // from the left edge, on the box itself, because the default click at the widget's centre
        // can miss both box and label when the widget is wide.
        if (form->CheckBox_MailReader->isChecked() != on) {
            QTest::mouseClick(form->CheckBox_MailReader, Qt::LeftButton, {},
                              QPoint(8, form->CheckBox_MailReader->height() / 2));
        }
        ASSERT_EQ(form->CheckBox_MailReader->isChecked(), on);
    }
    // Latin-1 gives one character for each byte, so the ASCII keys can be searched for whatever
    // encoding the values have. A file that cannot be opened reads as an empty string.
    QString settingsText() const {
        QFile file(folder.filePath(kSettingsFileName.toString()));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(FormMainMailReaderTest, TheCheckBoxChoosesTheReader) {
    start();
    EXPECT_FALSE(form->CheckBox_MailReader->isChecked());
    EXPECT_EQ(form->CheckBox_MailReader->toolTip(),
              u"注文メールの見出し・敬称・ご注文者とお届け先を読み分けます"_s);

    // Off: the plain transfer, with its faults on this text.
    transfer(kOrderMail);
    EXPECT_EQ(form->Edit_Custo1->text(), u"【】"_s);

    chooseReader(true);
    transfer(kOrderMail);
    // The heading line is dropped, 〒 and 様 are stripped, and the telephone stays empty because the
    // mail has none, which is what the guidance line below reports.
    EXPECT_EQ(destination(), (QStringList{u"100-0001"_s, u"東京都千代田区千代田1-1"_s,
                                          u"第1ビル7階"_s, u"山田 太郎"_s, QString()}));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Zip);
    // The postal code's entry wrote its guidance first; the reader's stays.
    EXPECT_EQ(form->Panel_HelpMess->text(),
              u"メール読取で転送しました　電話番号が見つかりません"_s);
    // The pasted mail stays as pasted, for the operator to read on.
    EXPECT_EQ(form->Memo1->toPlainText(), kOrderMail);
    EXPECT_TRUE(prompter.notices.isEmpty());
}

TEST_F(FormMainMailReaderTest, TheReaderWithNoTextTellsSoAndKeepsTheFields) {
    start();
    chooseReader(true);
    // The overlong address raises the warning beforehand, so the checks below would notice if the
    // refused transfer had touched either the field or its warning.
    form->Edit_Add1->setText(QString(41, u'あ'));
    transfer(u"  \n\t"_s);
    EXPECT_EQ(prompter.notices, QStringList{u"転送テキストがありません"_s});
    EXPECT_EQ(form->Edit_Add1->text(), QString(41, u'あ'));
    EXPECT_EQ(form->Label_Warning->text(), kWarning);
}

TEST_F(FormMainMailReaderTest, UndoPutsBackFieldsWarningAndPasteBox) {
    // Both readers share the one undo, so each gets a round in a window of its own.
    for (const bool reader : {false, true}) {
        start();
        chooseReader(reader);
        EXPECT_FALSE(form->BitBtn_Undo->isEnabled());
        form->Edit_Zip->setText(u"530-0001"_s);
        form->Edit_Add1->setText(QString(41, u'あ'));
        form->Edit_Add2->setText(u"前のビル"_s);
        form->Edit_Custo1->setText(u"前の名前"_s);
        form->Edit_tel->setText(u"06-0000-0000"_s);
        form->Edit_Add1->setFocus();
        // The warning must be on here and gone after the transfer; otherwise finding it again
        // after the undo would prove nothing.
        ASSERT_EQ(form->Label_Warning->text(), kWarning);
        const QStringList before = destination();

        transfer(kOrderMail);
        ASSERT_NE(destination(), before);
        ASSERT_TRUE(form->Label_Warning->text().isEmpty());
        ASSERT_TRUE(form->BitBtn_Undo->isEnabled());

        QTest::mouseClick(form->BitBtn_Undo, Qt::LeftButton);
        EXPECT_EQ(destination(), before) << reader;
        EXPECT_EQ(form->Label_Warning->text(), kWarning);
        EXPECT_EQ(form->Memo1->toPlainText(), kOrderMail);
        // One undo uses up the stored state, so the button goes off until the next transfer.
        EXPECT_FALSE(form->BitBtn_Undo->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), form->Edit_Zip);
        // Destroys this round's window, so that the next start() begins with nothing to undo.
        form.reset();
    }
}

TEST_F(FormMainMailReaderTest, UndoGoesBackOneTransferUntilAFieldIsTyped) {
    start();
    chooseReader(true);
    transfer(kOrderMail);
    const QStringList first = destination();
    transfer(u"〒530-0001\n大阪府大阪市北区梅田1-2-3\n鈴木 花子 様\n06-1234-5678"_s);
    ASSERT_TRUE(form->BitBtn_Undo->isEnabled());
    QTest::mouseClick(form->BitBtn_Undo, Qt::LeftButton);
    // The second transfer replaced the stored state: the undo returns to the result of the first
    // mail, not to the empty fields before it. The paste box is not part of that state and keeps
    // the second mail.
    EXPECT_EQ(destination(), first);
    EXPECT_EQ(form->Memo1->toPlainText(),
              u"〒530-0001\n大阪府大阪市北区梅田1-2-3\n鈴木 花子 様\n06-1234-5678"_s);

    // A key typed into a destination field ends the undo; assigned texts do not.
    transfer(kOrderMail);
    // Only a transfer or the program assigns text this way, so the undo has to survive it.
    form->Edit_tel->setText(u"03"_s);
    EXPECT_TRUE(form->BitBtn_Undo->isEnabled());
    QTest::keyClick(form->Edit_Custo1, Qt::Key_A);
    EXPECT_FALSE(form->BitBtn_Undo->isEnabled());
}

TEST_F(FormMainMailReaderTest, PutDestinationFillsAsATransferAndCanBeTakenBack) {
    start();
    form->Edit_Custo1->setText(u"前の名前"_s);
    form->Memo1->setPlainText(u"貼り付けたまま"_s);
    // Fills the five fields directly, without the paste box or a reader. The 41 characters in add1
    // show that the length warning is worked out here too.
    form->putDestination({.zip = u"100-0001"_s,
                          .add1 = QString(41, u'あ'),
                          .add2 = {},
                          .name = u"山田 太郎"_s,
                          .tel = u"03-1234-5678"_s});
    EXPECT_EQ(destination(), (QStringList{u"100-0001"_s, QString(41, u'あ'), QString(),
                                          u"山田 太郎"_s, u"03-1234-5678"_s}));
    EXPECT_EQ(form->Label_Warning->text(), kWarning);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Zip);
    EXPECT_EQ(form->Memo1->toPlainText(), u"貼り付けたまま"_s);

    QTest::mouseClick(form->BitBtn_Undo, Qt::LeftButton);
    // Just the name was filled before the call, so the other four fields return to empty and the
    // warning goes with the long address.
    EXPECT_EQ(destination(), (QStringList{{}, {}, {}, u"前の名前"_s, {}}));
    EXPECT_TRUE(form->Label_Warning->text().isEmpty());
}

TEST_F(FormMainMailReaderTest, TheChoiceIsKeptInTheSettingsFile) {
    start();
    chooseReader(true);
    form->close();
    // The line breaks on both sides make this match a whole line; "MailReader=10" would not pass.
    EXPECT_TRUE(settingsText().contains(u"\r\nMailReader=1\r\n"_s)) << settingsText().toStdString();
    form.reset();

    start();
    // A new window finds the box ticked, so the choice came from the file that close() wrote.
    EXPECT_TRUE(form->CheckBox_MailReader->isChecked());
    chooseReader(false);
    form->close();
    // Turning the choice off writes 0 and does not remove the key.
    EXPECT_TRUE(settingsText().contains(u"\r\nMailReader=0\r\n"_s));
    form.reset();

    // A file of before the choice existed reads as off, and stays without the key.
    QFile old(folder.filePath(kSettingsFileName.toString()));
    // WriteOnly empties the file first, so the MailReader=0 of the previous run is gone.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[rv_Lbl_Postprn]\r\nE_ZIP=100-0001\r\n");
    // Closing flushes the text to disk before the new window reads it.
    old.close();
    start();
    EXPECT_FALSE(form->CheckBox_MailReader->isChecked());
    EXPECT_FALSE(form->CheckBox_ZipToAddress->isChecked());
    form->close();
    EXPECT_FALSE(settingsText().contains(u"MailReader"_s));
    EXPECT_FALSE(settingsText().contains(u"ZipToAddress"_s));
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "tests/support/form_start.h"
#include "tests/support/locked_folder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_files.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray fixture(const QString& name) {
    // Read as raw bytes, so that line ends and encoding take part in the comparison.
    return contentOf(testDataPath(u"senders/"_s + name));
}

// Builds a fresh window in an empty folder for each test, so no sender file exists unless the test
// writes one.
class FormMainSendersTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes before the window is built, so that whatever it reads or writes by relative name
        // is in the temporary folder.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        form = std::make_unique<TForm_Main>(&prompter);
        ASSERT_TRUE(showStarted(*form));
    }
    void TearDown() override {
        // The window goes first, while its folder is still current. Then the process leaves the
        // folder, since some systems cannot remove a current directory.
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Tabs count from 0, so the third tab belongs to my2.txt.
    QString senderPath(int tab) const { return folder.filePath(u"my%1.txt"_s.arg(tab)); }

    void clickTab(int tab) {
        const QRect place = form->PageControl_My->tabRect(tab);
        // A tab scrolled out of sight has its centre outside the bar, and a click there would
        // choose nothing or something else.
        ASSERT_TRUE(place.left() >= 0 && place.right() < form->PageControl_My->width())
            << "tab " << tab << " is out of sight";
        QTest::mouseClick(form->PageControl_My, Qt::LeftButton, {}, place.center());
    }

    QStringList senderFields() const {
        // The same order as the lines of a sender file.
        return {form->Edit_MyZip->text(), form->Edit_MyADD1->text(), form->Edit_MyADD2->text(),
                form->Edit_My->text(), form->Edit_MyTEL->text()};
    }

    void typeSender(const QStringList& texts) {
        LimitedLineEdit* const edits[] = {form->Edit_MyZip, form->Edit_MyADD1, form->Edit_MyADD2,
                                          form->Edit_My, form->Edit_MyTEL};
        for (int i = 0; i < 5; ++i) {
            // Typing adds to what is there, so a field filled from a file has to be emptied first.
            // Keys are used instead of setText() so that the text passes through the field's own
            // input handling.
            edits[i]->clear();
            edits[i]->setFocus();
            typeText(edits[i], texts[i]);
        }
    }

    // Members are destroyed in reverse order: the window goes before the prompter it points to,
    // and the folder is removed last.
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm_Main> form;
};

TEST_F(FormMainSendersTest, SavingUnderTheThirdTabReplacesMy2ByteForByte) {
    // Six lines for five fields: the sixth is not shown, and saving replaces the whole file, so it
    // is gone afterwards.
    writeBytes(senderPath(2), "old 1\r\nold 2\r\nold 3\r\nold 4\r\nold 5\r\nold 6\r\n");
    clickTab(2);
    EXPECT_EQ(senderFields(),
              (QStringList{u"old 1"_s, u"old 2"_s, u"old 3"_s, u"old 4"_s, u"old 5"_s}));

    // Full-width signs, a circled digit and a variant kanji are characters that Japanese encodings
    // are known to map differently, which the comparison of bytes would reveal.
    typeSender({u"100-0001"_s, u"東京都千代田区千代田１－１"_s, u"～サンプルビル①髙"_s,
                u"株式会社　見本"_s, u"03-1234-5678"_s});
    prompter.answers = {true};
    QTest::mouseClick(form->BitBtn_My, Qt::LeftButton);

    EXPECT_EQ(prompter.questions, QStringList{u"ご依頼主を登録しますか?"_s});
    EXPECT_EQ(prompter.notices, QStringList{u"ご依頼主を登録しました"_s});
    EXPECT_TRUE(prompter.errors.isEmpty());
    // Compared as hex, so that a failure shows the differing bytes readably.
    EXPECT_EQ(contentOf(senderPath(2)).toHex(), fixture(u"my2_expected.txt"_s).toHex());
    // The guidance line is blanked, then entering the postal code shows that field's guidance.
    EXPECT_EQ(form->Panel_HelpMess->text(), u"ご依頼主の郵便番号を入力して下さい"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_MyZip);
    EXPECT_EQ(form->PageControl_My->currentIndex(), 2);
}

TEST_F(FormMainSendersTest, EmptyFieldsAreSavedAsFiveEmptyLines) {
    prompter.answers = {true};
    QTest::mouseClick(form->BitBtn_My, Qt::LeftButton);
    EXPECT_EQ(contentOf(senderPath(0)), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
    // Five line ends of two bytes each; the last line is ended as well.
    EXPECT_EQ(contentOf(senderPath(0)).size(), 10);
}

TEST_F(FormMainSendersTest, AnsweringNoSavesNothing) {
    typeSender({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    form->BitBtn_My->setFocus();
    prompter.answers = {false};
    // Space presses the focused button, so this covers the way by keyboard. The focus returns to
    // the postal code after no as well.
    QTest::keyClick(form->BitBtn_My, Qt::Key_Space);
    EXPECT_EQ(prompter.questions.size(), 1);
    EXPECT_FALSE(QFile::exists(senderPath(0)));
    EXPECT_TRUE(prompter.notices.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_MyZip);
    EXPECT_EQ(senderFields(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

TEST_F(FormMainSendersTest, ChoosingATabLoadsItsFile) {
    // The file is two lines short. The fields without a line must become empty and not keep the d
    // and e typed before.
    writeBytes(senderPath(1), fixture(u"three_lines.txt"_s));
    typeSender({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
    clickTab(1);
    EXPECT_EQ(senderFields(),
              (QStringList{u"150-0002"_s, u"東京都渋谷区"_s, u"渋谷２丁目"_s, u""_s, u""_s}));

    // A tab that was never saved: the error names the file, the fields stay, the tab moves.
    clickTab(0);
    EXPECT_EQ(prompter.errors, QStringList{senderPath(0) + u" が見つかりません"_s});
    EXPECT_EQ(senderFields(),
              (QStringList{u"150-0002"_s, u"東京都渋谷区"_s, u"渋谷２丁目"_s, u""_s, u""_s}));
    EXPECT_EQ(form->PageControl_My->currentIndex(), 0);

    // A file that cannot be read.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"my9.txt"_s));
    // Set directly, because this far tab may be out of sight for a click.
    form->PageControl_My->setCurrentIndex(9);
    EXPECT_EQ(prompter.errors.size(), 2);
    // value() gives an empty string when there is no second error, so the test fails here instead
    // of stopping.
    EXPECT_EQ(prompter.errors.value(1), senderPath(9) + u" を読み込めません"_s);
    EXPECT_EQ(form->PageControl_My->currentIndex(), 9);
}

TEST_F(FormMainSendersTest, AFailedSaveKeepsTheEarlierFileAndConfirmsNothing) {
    const QByteArray earlier = "earlier\r\n\r\n\r\n\r\n\r\n";
    writeBytes(senderPath(0), earlier);
    typeSender({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    const LockedFolder lock(folder.path());
    const LockedFile lockedFile(senderPath(0));
    if (!lock.locked() || !lockedFile.locked()) {
        GTEST_SKIP() << "this file system lets the file be written in any case";
    }
    prompter.answers = {true};
    QTest::mouseClick(form->BitBtn_My, Qt::LeftButton);
    EXPECT_EQ(prompter.errors,
              QStringList{senderPath(0) + u" に書き込めません: 書き込む権限がありません"_s});
    EXPECT_TRUE(prompter.notices.isEmpty());
    EXPECT_NE(QApplication::focusWidget(), form->Edit_MyZip);
    EXPECT_EQ(contentOf(senderPath(0)), earlier);
}

TEST_F(FormMainSendersTest, ASaveIntoAFolderThatTakesNoNewFileGoesIntoTheFile) {
    writeBytes(senderPath(0), "earlier\r\n\r\n\r\n\r\n\r\n");
    typeSender({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    const LockedFolder lock(folder.path());
    if (!lock.locked()) {
        GTEST_SKIP() << "this file system lets the folder be written in any case";
    }
    prompter.answers = {true};
    QTest::mouseClick(form->BitBtn_My, Qt::LeftButton);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
    EXPECT_EQ(prompter.notices, QStringList{u"ご依頼主を登録しました"_s});
    // The new text is shorter than the old, so leftovers would show if the file were not cut to
    // its new length.
    EXPECT_EQ(contentOf(senderPath(0)), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n"));
}

TEST_F(FormMainSendersTest, UncheckingTheSenderGreysItsFields) {
    // Taken from the form before the click, as the colour the fields must return to whatever the
    // desktop theme.
    const QColor window = form->palette().color(QPalette::Base);
    QTest::mouseClick(form->CheckBox_My, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox_My->isChecked());
    for (QWidget* edit :
         {static_cast<QWidget*>(form->Edit_MyZip), static_cast<QWidget*>(form->Edit_MyTEL)}) {
        // The first and last sender fields stand for the group.
        EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
    }
    QTest::mouseClick(form->CheckBox_My, Qt::LeftButton);
    EXPECT_TRUE(form->CheckBox_My->isChecked());
    for (QWidget* edit :
         {static_cast<QWidget*>(form->Edit_MyZip), static_cast<QWidget*>(form->Edit_MyTEL)}) {
        EXPECT_EQ(edit->palette().color(QPalette::Base), window);
    }
}

}  // namespace

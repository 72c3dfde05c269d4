#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "controls/num_edit.h"
#include "shop_files/cp932.h"
#include "tests/support/file_events.h"
#include "tests/support/form_start.h"
#include "tests/support/locked_folder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_files.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString fixture(const QString& name) {
    return testDataPath(u"settings/"_s + name);
}

// Members are destroyed in reverse order: the window goes first, while the prompter it points to
// and the folder still exist. path also has to follow folder, because its initializer asks folder
// for the file's location.
class FormMainSettingsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(folder.path())); }
    // Leaves the temporary folder before QTemporaryDir removes it, since some systems refuse to
    // delete the current directory.
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    // Starts the program's window in the working folder, as a run of the program would.
    TForm_Main& start() {
        // The new window is built before the assignment destroys the previous one. A reference
        // from an earlier start() dangles after this line.
        form = std::make_unique<TForm_Main>(&prompter);
        // A fatal ASSERT_TRUE cannot stand here because it returns without a value, and this
        // function has to return a reference.
        EXPECT_TRUE(showStarted(*form));
        return *form;
    }

    // Takes raw bytes, so the caller decides the encoding and the line ends. Opening for writing
    // only empties an existing file, and leaving the function closes it, so a following start()
    // finds the full content.
    void writeSettings(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Gives the destination, then the sender, then the three items; the expected lists in the
    // tests depend on this order. It reads through form, so start() must have run.
    QStringList fields() const {
        QStringList texts;
        for (LimitedLineEdit* edit :
             {form->Edit_Zip, form->Edit_Add1, form->Edit_Add2, form->Edit_Custo1, form->Edit_tel,
              form->Edit_MyZip, form->Edit_MyADD1, form->Edit_MyADD2, form->Edit_My,
              form->Edit_MyTEL, form->Edit_G1, form->Edit_G2, form->Edit_G3}) {
            texts.append(edit->text());
        }
        return texts;
    }

    QTemporaryDir folder;
    QString path = folder.filePath(u"rivo_Lbl_Post.ini"_s);
    ScriptedPrompter prompter;
    std::unique_ptr<TForm_Main> form;
};

TEST_F(FormMainSettingsTest, AFirstRunStartsEmptyAndCreatesTheFileAtExit) {
    TForm_Main& window = start();
    // QStringList(13) holds thirteen null strings, which compare equal to the empty texts of the
    // fields.
    EXPECT_EQ(fields(), QStringList(13));
    EXPECT_EQ(window.ComboBox_SEL->currentIndex(), 0);
    EXPECT_EQ(window.ComboBox_FontSize->currentIndex(), 1);
    // The first paper kind has no registration: the first printer, without offsets.
    EXPECT_EQ(window.Label_PrinterIndex->text(), u"0"_s);
    EXPECT_EQ(window.NumEdit_ASlipno->Text(), u"1"_s);
    EXPECT_EQ(window.NumEdit_1->Text(), u"0"_s);
    EXPECT_FALSE(QFile::exists(path));

    // The operator fills the window and leaves with F2.
    typeText(window.Edit_Zip, u"100-0001"_s);
    typeText(window.Edit_Add1, u"東京都千代田区"_s);
    typeText(window.Edit_MyTEL, u"03-1111-2222"_s);
    typeText(window.Edit_G3, u"お茶"_s);
    window.ComboBox_SEL->setCurrentIndex(4);
    // The answer to the exit question must be queued before the click, because mouseClick returns
    // only after the button's handler has run.
    prompter.answers = {true};
    // The array counts from zero, so index 1 is the F2 button.
    QTest::mouseClick(window.SpeedButton_F[1], Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompter.errors.isEmpty());
    const QString written = fromCp932(contentOf(path));
    // Addr_Font stores the index in the size list, not a size: 1 is the entry that was selected at
    // start.
    EXPECT_TRUE(written.startsWith(u"[rv_Lbl_Postprn]\r\nAddr_Font=1\r\nE_ZIP=100-0001\r\n"_s));
    EXPECT_TRUE(written.contains(u"\r\nComboBox_SEL=4\r\nASLIPNO=1\r\nS_1=0\r\n"_s));

    // The next run shows what was on screen at the end of this one.
    const QStringList before = fields();
    start();
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(form->ComboBox_SEL->currentIndex(), 4);
    EXPECT_EQ(form->PageControl_My->currentIndex(), 0);
}

TEST_F(FormMainSettingsTest, AHandWrittenFileIsShownAndKeepsWhatTheProgramDoesNotKnow) {
    ASSERT_TRUE(QFile::copy(fixture(u"hand_written.ini"_s), path));
    // QFile::copy takes over the permissions of its source. A read-only fixture would give a file
    // that the window could not rewrite at exit.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    TForm_Main& window = start();
    EXPECT_EQ(fields(),
              (QStringList{u"150-0002"_s, u"東京都渋谷区渋谷２丁目"_s, u""_s, u"  山田　太郎  "_s,
                           u"090-0000-0000"_s, u"100-0001"_s, u"東京都千代田区千代田１－１"_s,
                           u"～サンプルビル５Ｆ①"_s, u"株式会社　髙橋商店"_s, u"03-1234-5678"_s,
                           u"ソーダ表示"_s, u""_s, u"品物３"_s}));
    // The file stores indexes: paper kind 6 selects this entry, and address font 0 selects the
    // size 10.
    EXPECT_EQ(window.ComboBox_SEL->currentText(), u"納品書A5(横)"_s);
    EXPECT_EQ(window.ComboBox_FontSize->currentText(), u"10"_s);
    // The printer number and offsets of the file give way to the paper kind's registration.
    EXPECT_EQ(window.Label_PrinterIndex->text(), u"0"_s);
    EXPECT_EQ(window.Label_Prn_Top->text(), u"0"_s);
    EXPECT_EQ(window.Label_Prn_Left->text(), u"0"_s);
    // The delivery note was chosen again at start: its number moved on from 41. The quantity
    // lost its comma; amount and total show as stored.
    EXPECT_TRUE(window.GroupBox_2->isVisible());
    // 1234 times 500 is 617000, and with 800 for shipping a fresh sum would be 617800. The 999
    // shown for the total proves that a start does not add up again.
    EXPECT_EQ(
        (QStringList{window.NumEdit_ASlipno->Text(), window.NumEdit_1->Text(),
                     window.NumEdit_2->Text(), window.NumEdit_3->Text(), window.NumEdit_11->Text(),
                     window.NumEdit_12->Text(), window.NumEdit_ASlipno_31->Text(),
                     window.NumEdit_31->Text(), window.Edit_31->text()}),
        (QStringList{u"42"_s, u"1234"_s, u"500"_s, u"617000"_s, u"800"_s, u"999"_s, u"31"_s,
                     u"3000"_s, u"お品代として"_s}));

    typeText(window.Edit_G2, u"追加の品"_s);
    window.close();
    EXPECT_TRUE(prompter.errors.isEmpty());
    // Compares the whole file byte for byte, so encoding, line ends, key order and unknown entries
    // all count. Hex keeps a failure message readable where the bytes are not plain text.
    EXPECT_EQ(contentOf(path).toHex(),
              contentOf(fixture(u"hand_written_after_close.ini"_s)).toHex());
}

TEST_F(FormMainSettingsTest, ReadingFillsThePrinterLabelsThatTheRegistrationThenReplaces) {
    // This window is built but never started, so no paper kind is applied. The labels keep 2, 31
    // and -7 from the file, and the slip number stays at 41 instead of moving on to 42.
    TForm_Main window(&prompter);
    window.ReadSettings(fixture(u"hand_written.ini"_s));
    EXPECT_EQ(window.Label_PrinterIndex->text(), u"2"_s);
    EXPECT_EQ(window.Label_Prn_Top->text(), u"31"_s);
    EXPECT_EQ(window.Label_Prn_Left->text(), u"-7"_s);
    EXPECT_EQ(window.NumEdit_ASlipno->Text(), u"41"_s);
}

// However large the file, a start reads it once and an exit writes it once.
TEST_F(FormMainSettingsTest, TheFileIsReadOnceAtStartAndWrittenOnceAtExit) {
    ASSERT_TRUE(QFile::copy(fixture(u"hand_written.ini"_s), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Watching begins once the file is in place, so the copy and the permission change are not
    // counted.
    FileEvents events(folder.path(), u"rivo_Lbl_Post.ini"_s);
    TForm_Main& window = start();
    events.collect();
    EXPECT_EQ(events.opens, 1);
    EXPECT_EQ(events.writes, 0);
    window.close();
    events.collect();
    EXPECT_EQ(events.opens, 1);
    EXPECT_EQ(events.writes, 1);
}

TEST_F(FormMainSettingsTest, AnIndexOutsideAListChoosesNothingAndIsStoredAsMinusOne) {
    // The paper list has indexes 0 to 7, so 9 lies past its end, while -2 lies below the start of
    // the font list.
    writeSettings("[rv_Lbl_Postprn]\r\nComboBox_SEL=9\r\nAddr_Font=-2\r\n");
    TForm_Main& window = start();
    EXPECT_EQ(window.ComboBox_SEL->currentIndex(), -1);
    EXPECT_EQ(window.ComboBox_SEL->currentText(), u""_s);
    EXPECT_EQ(window.ComboBox_FontSize->currentIndex(), -1);
    window.close();
    const QString written = fromCp932(contentOf(path));
    // The combo box's own index is stored, so neither the 9 nor the -2 of the earlier file
    // survives the exit.
    EXPECT_TRUE(written.contains(u"\r\nComboBox_SEL=-1\r\n"_s)) << written.toStdString();
    EXPECT_TRUE(written.contains(u"\r\nAddr_Font=-1\r\n"_s)) << written.toStdString();
}

TEST_F(FormMainSettingsTest, AFailedWriteAtExitIsShownAndTheWindowStillCloses) {
    const QByteArray earlier = "[rv_Lbl_Postprn]\r\nE_ZIP=earlier\r\n";
    writeSettings(earlier);
    TForm_Main& window = start();
    window.Edit_Zip->setText(u"later"_s);
    // A folder without new files alone would not stop the save: the file itself is locked.
    const LockedFolder lock(folder.path());
    const LockedFile lockedFile(path);
    if (!lock.locked() || !lockedFile.locked()) {
        GTEST_SKIP() << "this file system lets the file be written in any case";
    }
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompter.errors, QStringList{QDir::toNativeSeparators(path) +
                                           u" に書き込めません: 書き込む権限がありません"_s});
    EXPECT_EQ(contentOf(path), earlier);
}

}  // namespace

// The window given a folder for its files (as --folder and --user-folder give it) reads and
// writes the settings and sender files there, never in the folder the program was started in.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "shop_files/cp932.h"
#include "tests/support/form_start.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_files.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(FilesFolder, SettingsAndSendersLiveInTheGivenFolder) {
    const QTemporaryDir startedIn;
    const QTemporaryDir files;
    ASSERT_TRUE(QDir::setCurrent(startedIn.path()));
    writeBytes(
        files.filePath(u"my1.txt"_s),
        toCp932(u"100-0001\r\n東京都千代田区\r\n見本ビル\r\n見本商店\r\n03-0000-0000\r\n"_s));
    ScriptedPrompter prompter;
    {
        TForm_Main window(&prompter);
        window.setFilesFolder(files.path());
        ASSERT_TRUE(showStarted(window));
        EXPECT_EQ(window.Label_CurrentDir->text(), QDir::toNativeSeparators(files.path()));

        QTest::mouseClick(window.PageControl_My, Qt::LeftButton, {},
                          window.PageControl_My->tabRect(1).center());
        EXPECT_EQ(window.Edit_My->text(), u"見本商店"_s);
        typeText(window.Edit_Zip, u"150-0002"_s);
        window.close();
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(fromCp932(contentOf(files.filePath(u"rivo_Lbl_Post.ini"_s)))
                    .contains(u"\r\nE_ZIP=150-0002\r\n"_s));
    EXPECT_TRUE(QDir(startedIn.path()).isEmpty());

    // The next start in the same folder shows what the last one left.
    TForm_Main next(&prompter);
    next.setFilesFolder(files.path());
    ASSERT_TRUE(showStarted(next));
    EXPECT_EQ(next.Edit_Zip->text(), u"150-0002"_s);
    next.close();
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace

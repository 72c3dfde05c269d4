// Saving where the folder takes no new file: a shared folder, or the operator's own files in a
// folder that is not theirs. Root may write anywhere, so as root the saves run as the user
// nobody; as any other user they run as that user in a folder without write permission.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "shop_files/cp932.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "shop_files/printer_registration.h"
#include "shop_files/sender_file.h"
#include "tests/shop_files/saved_files.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QFile::Permissions kReadAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

bool isRoot() {
    return ::geteuid() == 0;
}

struct Owner {
    uid_t uid;
    gid_t gid;
};

Owner nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry != nullptr ? Owner{entry->pw_uid, entry->pw_gid} : Owner{65534, 65534};
}

struct FileIdentity {
    ino_t inode = 0;
    uid_t owner = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return {status.st_ino, status.st_uid};
}

class ReadOnlyFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shop.isValid() && toolFolder.isValid() && home.isValid());
        // The tool is copied where the other user may run it: the build tree may lie in a
        // folder only its owner enters.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RIVO_SAVE_FILES_TOOL), tool));
        QFile::setPermissions(toolFolder.path(), kReadAndEnter);
        QFile::setPermissions(tool, kReadAndEnter);
        QFile::setPermissions(shop.path(), kReadAndEnter);
        if (isRoot()) {
            ASSERT_EQ(
                ::chown(QFile::encodeName(home.path()).constData(), nobody().uid, nobody().gid), 0);
        }
        writeBytes(settingsPath, earlierSettings);
        writeBytes(senderPath, earlierSender);
        writeBytes(registrationFile, earlierRegistration);
    }

    void TearDown() override {
        QFile::setPermissions(shop.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The three files belong to the user who saves; as root that is nobody.
    void giveFilesToTheUser() {
        for (const QString& path : files()) {
            QFile::setPermissions(
                path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            if (isRoot()) {
                ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody().uid, nobody().gid),
                          0);
            }
        }
    }

    QStringList files() const { return {settingsPath, senderPath, registrationFile}; }

    // Runs the saves as the user; returns the number of failed saves, their messages in errors.
    int save() {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.path());
        run.setProcessEnvironment(environment);
        if (isRoot()) {
            run.start(u"runuser"_s, {u"-u"_s, u"nobody"_s, u"--"_s, tool, shop.path()});
        } else {
            run.start(tool, {shop.path()});
        }
        EXPECT_TRUE(run.waitForFinished(30000));
        errors =
            QString::fromLocal8Bit(run.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    }

    void expectSaved() const {
        EXPECT_EQ(readMainSettings(IniFile(settingsPath)), savedSettings());
        EXPECT_EQ(readSenderFile(senderPath), savedSender());
        EXPECT_EQ(readPrinterRegistration(IniFile(registrationFile), savedPaperKind()),
                  savedRegistration());
        // Whatever the program does not own stays.
        EXPECT_EQ(IniFile(settingsPath).readString(u"other"_s, u"keep"_s, {}), u"1"_s);
        EXPECT_EQ(IniFile(registrationFile).readString(u"角２封筒(縦)A4"_s, u"PrnNoIndex"_s, {}),
                  u"2"_s);
        EXPECT_EQ(QDir(shop.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    QTemporaryDir shop;
    QTemporaryDir toolFolder;
    QTemporaryDir home;
    QString tool = toolFolder.filePath(u"save_files_tool"_s);
    QString settingsPath = shop.filePath(kSettingsFileName.toString());
    QString senderPath = shop.filePath(senderFileName(0));
    QString registrationFile = registrationPath(shop.path());
    QByteArray earlierSettings = "[rv_Lbl_Postprn]\r\nE_ZIP=earlier\r\n[other]\r\nkeep=1\r\n";
    QByteArray earlierSender = "earlier\r\n\r\n\r\n\r\n\r\n";
    QByteArray earlierRegistration = toCp932(u"[角２封筒(縦)A4]\r\nPrnNoIndex=2\r\n"_s);
    QStringList errors;
};

TEST_F(ReadOnlyFolderTest, TheUsersOwnFilesInAFolderThatIsNotAreSavedInPlace) {
    giveFilesToTheUser();
    std::vector<FileIdentity> before;
    for (const QString& path : files()) {
        before.push_back(identityOf(path));
    }
    if (!isRoot()) {
        QFile::setPermissions(shop.path(), kReadAndEnter);
    }
    EXPECT_EQ(save(), 0) << errors.join(u'\n').toStdString();
    expectSaved();
    for (int i = 0; i < files().size(); ++i) {
        EXPECT_EQ(identityOf(files()[i]), before[i]) << files()[i].toStdString();
    }
}

TEST_F(ReadOnlyFolderTest, FilesTheUserMayNotWriteAreReportedAndKept) {
    for (const QString& path : files()) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (!isRoot()) {
        QFile::setPermissions(shop.path(), kReadAndEnter);
    }
    EXPECT_EQ(save(), 3);
    QStringList expected;
    for (const QString& path : files()) {
        expected.append(path + u" に書き込めません"_s);
    }
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(contentOf(settingsPath), earlierSettings);
    EXPECT_EQ(contentOf(senderPath), earlierSender);
    EXPECT_EQ(contentOf(registrationFile), earlierRegistration);
}

// A shared folder where everyone may add files but only a file's owner may replace it: the
// temporary file can be made, the rename is refused, and the save goes into the file.
TEST_F(ReadOnlyFolderTest, ASharedFolderWhereOnlyOwnersReplaceFilesStillKeepsTheSaves) {
    if (!isRoot()) {
        GTEST_SKIP() << "needs a second user to own the files";
    }
    for (const QString& path : files()) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(shop.path()).constData(), 01777), 0);
    EXPECT_EQ(save(), 0) << errors.join(u'\n').toStdString();
    expectSaved();
    for (const QString& path : files()) {
        EXPECT_EQ(identityOf(path).owner, 0u) << path.toStdString();
    }
}

}  // namespace

// Saving where the folder takes no new file: a shared folder, or the operator's own files in a
// folder that is not theirs. Root may write anywhere, so as root the saves run as the user
// nobody; as any other user they run as that user in a folder without write permission.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        // runuser gives the user the home of its account: the folder of the user's own, where
        // the old content is kept while a file is written in place, is named here.
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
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
        expected.append(path + u" に書き込めません: 書き込む権限がありません"_s);
    }
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(contentOf(settingsPath), earlierSettings);
    EXPECT_EQ(contentOf(senderPath), earlierSender);
    EXPECT_EQ(contentOf(registrationFile), earlierRegistration);
}

// A shared folder where everyone may add files but only a file's owner may replace it: the
// temporary file can be made, the rename is refused, and the files of another user, though
// everyone may write them, are not written in place either.
TEST_F(ReadOnlyFolderTest, ASharedFolderWhereOnlyOwnersReplaceFilesKeepsOtherUsersFiles) {
    if (!isRoot()) {
        GTEST_SKIP() << "needs a second user to own the files";
    }
    for (const QString& path : files()) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(shop.path()).constData(), 01777), 0);
    EXPECT_EQ(save(), 3);
    QStringList expected;
    for (const QString& path : files()) {
        expected.append(path + u" に書き込めません: ほかのユーザーのファイルです"_s);
    }
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(contentOf(settingsPath), earlierSettings);
    EXPECT_EQ(contentOf(senderPath), earlierSender);
    EXPECT_EQ(contentOf(registrationFile), earlierRegistration);
    EXPECT_EQ(QDir(shop.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Another user plants links under the names of the files in a folder the operator saves in,
// pointing at a file of the operator's: whatever the folder allows, that file is never written.
TEST_F(ReadOnlyFolderTest, LinksAnotherUserPlantedAreNeverWrittenThrough) {
    if (!isRoot()) {
        GTEST_SKIP() << "needs a second user to plant the links";
    }
    struct Case {
        const char* name;
        mode_t folderMode;
        int refused;  // saves refused, each with its reason
        QString symlinkReason;
    };
    const std::vector<Case> cases = {
        // Any file may be renamed over: the links are replaced by the saved files.
        {"shared folder", 0777, 0, {}},
        // Only the owner may replace a name: the other user's symbolic links stay, unfollowed;
        // the hard link is a name of the operator's own file and is replaced.
        {"sticky shared folder", 01777, 2, u"シンボリックリンクです"_s},
        // No new file: written in place or not at all.
        {"folder the operator may not write", 0555, 3, u"シンボリックリンクです"_s},
    };
    const QByteArray profile = "export PATH=/usr/bin\n";
    const QString victim = home.filePath(u"profile"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(shop.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(shop.path()));
        writeBytes(victim, profile);
        ASSERT_EQ(::chown(QFile::encodeName(victim).constData(), nobody().uid, nobody().gid), 0);
        ASSERT_TRUE(QFile::link(victim, settingsPath));
        ASSERT_TRUE(QFile::link(victim, senderPath));
        ASSERT_EQ(::link(QFile::encodeName(victim).constData(),
                         QFile::encodeName(registrationFile).constData()),
                  0);
        ASSERT_EQ(::chmod(QFile::encodeName(shop.path()).constData(), c.folderMode), 0);

        EXPECT_EQ(save(), c.refused) << errors.join(u'\n').toStdString();
        EXPECT_EQ(contentOf(victim), profile);
        QStringList expected;
        if (c.refused > 0) {
            expected = {settingsPath + u" に書き込めません: "_s + c.symlinkReason,
                        senderPath + u" に書き込めません: "_s + c.symlinkReason};
        }
        if (c.refused > 2) {
            expected.append(registrationFile +
                            u" に書き込めません: ほかの名前 (ハードリンク) を持つファイルです"_s);
        }
        EXPECT_EQ(errors, expected);
        if (c.refused == 0) {
            for (const QString& path : files()) {
                EXPECT_FALSE(QFileInfo(path).isSymLink()) << path.toStdString();
                EXPECT_EQ(identityOf(path).owner, nobody().uid) << path.toStdString();
            }
            EXPECT_EQ(readSenderFile(senderPath), savedSender());
        }
        ::chmod(QFile::encodeName(shop.path()).constData(), 0700);
    }
}

}  // namespace

#include "shop_files/safe_file_write.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "shop_files/file_access.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locked_folder.h"
#include "tests/support/test_files.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

mode_t permissionsOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

class SafeFileWriteTest : public testing::Test {
protected:
    QStringList filesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    // The message of the error writeFileSafely raises; empty when it raises none.
    QString errorOfWriting(const QByteArray& bytes) const {
        try {
            writeFileSafely(path, bytes);
        } catch (const AppError& error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir folder;
    QString path = folder.filePath(u"my0.txt"_s);
    const QByteArray earlier = "earlier line one\r\nearlier line two\r\n";
};

TEST_F(SafeFileWriteTest, WhereTheFolderAllowsTheFileIsReplacedByANewOne) {
    writeFileSafely(path, earlier);
    EXPECT_EQ(contentOf(path), earlier);
    const ino_t first = inodeOf(path);
    writeFileSafely(path, "new\r\n");
    EXPECT_EQ(contentOf(path), QByteArray("new\r\n"));
    EXPECT_NE(inodeOf(path), first);  // renamed over, never written into
    EXPECT_EQ(filesInFolder(), QStringList{u"my0.txt"_s});
}

// A save killed before its rename leaves its new file behind; the next save of that name
// removes it, but not a link, another save's file still open, or a file of another name.
TEST_F(SafeFileWriteTest, TheNextSaveRemovesTheNewFileOfAKilledOne) {
    const QString killed = folder.filePath(u".my0.txt.Ab3dE9.new"_s);
    const QString other = folder.filePath(u".my1.txt.Ab3dE9.new"_s);
    const QString planted = folder.filePath(u".my0.txt.Zz9yX8.new"_s);
    const QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(u"profile"_s);
    writeBytes(killed, "half");
    writeBytes(other, "half");
    writeBytes(victim, "export PATH=/usr/bin\n");
    ASSERT_TRUE(QFile::link(victim, planted));
    NewFile stillSaving(folder.path(), u".my0.txt."_s, u".new"_s);

    writeFileSafely(path, earlier);
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(stillSaving.path()));
    EXPECT_EQ(contentOf(victim), QByteArray("export PATH=/usr/bin\n"));
}

// A shared folder, or the operator's own file in a folder that is not: the file is written
// where it is, whether the new content is shorter, longer or empty.
TEST_F(SafeFileWriteTest, InALockedFolderAWritableFileIsWrittenInPlace) {
    writeBytes(path, earlier);
    const ino_t inode = inodeOf(path);
    const LockedFolder lock(folder.path());
    if (!lock.locked()) {
        GTEST_SKIP() << "this file system lets the folder be written in any case";
    }
    for (const QByteArray& bytes :
         {QByteArray("short\r\n"), earlier + earlier + "and more\r\n", QByteArray()}) {
        EXPECT_EQ(errorOfWriting(bytes), u""_s);
        EXPECT_EQ(contentOf(path), bytes);
    }
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(filesInFolder(), QStringList{u"my0.txt"_s});
}

TEST_F(SafeFileWriteTest, InALockedFolderWhatCannotBeWrittenIsReportedAndKept) {
    writeBytes(path, earlier);
    const LockedFolder lock(folder.path());
    if (!lock.locked()) {
        GTEST_SKIP() << "this file system lets the folder be written in any case";
    }
    const QString missing = folder.filePath(u"my1.txt"_s);
    try {
        writeFileSafely(missing, "new\r\n");
        FAIL() << "a file was made in a locked folder";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), missing + u" に書き込めません: 書き込む権限がありません"_s);
    }
    EXPECT_FALSE(QFile::exists(missing));

    const LockedFile lockedFile(path);
    ASSERT_TRUE(lockedFile.locked());
    EXPECT_EQ(errorOfWriting("new\r\n"), path + u" に書き込めません: 書き込む権限がありません"_s);
    EXPECT_EQ(contentOf(path), earlier);
}

// A disk that fills up in the middle of the write: the old bytes go back, the file is never left
// cut short or mixed.
TEST_F(SafeFileWriteTest, AFailedWriteInPlacePutsTheOldBytesBack) {
    writeBytes(path, earlier);
    const LockedFolder lock(folder.path());
    if (!lock.locked()) {
        GTEST_SKIP() << "this file system lets the folder be written in any case";
    }
    // Room for the kept copy of the old bytes in the user's own folder, not for the new ones.
    const QByteArray longer = QByteArray(8000, 'x');
    QString error;
    {
        const FileSizeLimit fullDisk(2000);
        error = errorOfWriting(longer);
    }
    EXPECT_EQ(error, path + u" に書き込めません: ファイルが大きすぎます"_s);
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(filesInFolder(), QStringList{u"my0.txt"_s});
}

TEST_F(SafeFileWriteTest, ANewFileHasThePermissionsOfTheUmaskAndAnEarlierOneKeepsItsOwn) {
    for (const mode_t mask : {mode_t(077), mode_t(022)}) {
        const mode_t saved = ::umask(mask);
        QFile::remove(path);
        writeFileSafely(path, earlier);
        EXPECT_EQ(permissionsOf(path), 0666 & ~mask) << mask;
        ::umask(saved);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    writeFileSafely(path, "new\r\n");
    EXPECT_EQ(permissionsOf(path), mode_t(0640));
}

// Someone plants a link under the name, pointing at another file of the operator's. Where the
// folder takes new files, the link is replaced; where it does not, the file is refused.
TEST_F(SafeFileWriteTest, ALinkUnderTheNameIsNeverWrittenThrough) {
    const QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(u"profile"_s);
    const QByteArray profile = "export PATH=/usr/bin\n";
    writeBytes(victim, profile);

    ASSERT_TRUE(QFile::link(victim, path));
    writeFileSafely(path, "new\r\n");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(contentOf(path), QByteArray("new\r\n"));
    EXPECT_EQ(contentOf(victim), profile);

    struct Planted {
        const char* kind;
        std::function<bool()> plant;
        QString reason;
    };
    const std::vector<Planted> planted = {
        {"symbolic link", [&] { return QFile::link(victim, path); }, u"シンボリックリンクです"_s},
        {"hard link",
         [&] {
             return ::link(QFile::encodeName(victim).constData(),
                           QFile::encodeName(path).constData()) == 0;
         },
         u"ほかの名前 (ハードリンク) を持つファイルです"_s},
    };
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.kind);
        QFile::remove(path);
        ASSERT_TRUE(p.plant());
        const LockedFolder lock(folder.path());
        if (!lock.locked()) {
            GTEST_SKIP() << "this file system lets the folder be written in any case";
        }
        EXPECT_EQ(errorOfWriting("new\r\n"), path + u" に書き込めません: "_s + p.reason);
        EXPECT_EQ(contentOf(victim), profile);
    }
}

}  // namespace

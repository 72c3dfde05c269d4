#include "shop_files/safe_file_write.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/app_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locked_folder.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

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
        EXPECT_EQ(error.message(), missing + u" に書き込めません"_s);
    }
    EXPECT_FALSE(QFile::exists(missing));

    const LockedFile lockedFile(path);
    ASSERT_TRUE(lockedFile.locked());
    EXPECT_EQ(errorOfWriting("new\r\n"), path + u" に書き込めません"_s);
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
    const QByteArray longer = QByteArray(200, 'x');
    QString error;
    {
        const FileSizeLimit fullDisk(earlier.size() + 10);
        error = errorOfWriting(longer);
    }
    EXPECT_EQ(error, path + u" に書き込めません"_s);
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(filesInFolder(), QStringList{u"my0.txt"_s});
}

}  // namespace

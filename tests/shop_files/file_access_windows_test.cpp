// The safe file operations in Windows' own terms: exclusive new files whose name stays theirs
// while a job writes, renames over a file, clean-ups that leave a running job's file alone, and
// in-place writes that refuse a file with a second name.
#include <gtest/gtest.h>

#include <windows.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "shop_files/file_access.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A handle of another program's, held while the object lives.
class OpenedElsewhere {
public:
    OpenedElsewhere(const QString& path, DWORD share)
        : handle_(::CreateFileW(native(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenedElsewhere() {
        if (opened()) {
            ::CloseHandle(handle_);
        }
    }
    OpenedElsewhere(const OpenedElsewhere&) = delete;
    OpenedElsewhere& operator=(const OpenedElsewhere&) = delete;

    bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(FileAccessWindows, ANewFileWrittenByNameAndByItselfReplacesTheTargetWhole) {
    QTemporaryDir folder;
    const QString target = folder.filePath(u"送り状.pdf"_s);
    writeBytes(target, "earlier");
    {
        NewFile file(folder.path(), u".rivo_job_"_s, u".pdf"_s);
        // A writer such as Qt's PDF engine opens the file by the name it is given while the job
        // holds it.
        QFile writer(file.pathForWriter());
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Append))
            << writer.errorString().toStdString();
        writer.write("new ");
        writer.close();
        file.write("content");
        EXPECT_EQ(file.readBack(), QByteArray("new content"));
        EXPECT_TRUE(file.reasonWritesFail().isEmpty());
        EXPECT_EQ(file.readBack(), QByteArray("new content"));
        file.replace(target);
    }
    EXPECT_EQ(contentOf(target), QByteArray("new content"));
    EXPECT_EQ(entriesOf(folder.path()), QStringList{u"送り状.pdf"_s});
}

TEST(FileAccessWindows, ANewFileNotPutInPlaceIsGoneWithItsObject) {
    QTemporaryDir folder;
    { NewFile file(folder.path(), u".x."_s, u".new"_s); }
    EXPECT_TRUE(entriesOf(folder.path()).isEmpty());
}

// While a job writes, its file can be neither removed nor renamed by anyone, so the name the
// writer opens stays the job's own file.
TEST(FileAccessWindows, ARunningJobsFileKeepsItsName) {
    QTemporaryDir folder;
    const NewFile file(folder.path(), u".rivo_job_"_s, u".pdf"_s);
    EXPECT_FALSE(::DeleteFileW(native(file.path()).c_str()));
    EXPECT_FALSE(::MoveFileExW(native(file.path()).c_str(),
                               native(folder.filePath(u"elsewhere"_s)).c_str(), 0));
    EXPECT_TRUE(QFile::exists(file.path()));
}

TEST(FileAccessWindows, ACleanUpRemovesAbandonedFilesAndLeavesARunningJobsAlone) {
    QTemporaryDir folder;
    const QString abandoned = folder.filePath(u".rivo_job_abandoned.pdf"_s);
    const QString other = folder.filePath(u"other.pdf"_s);
    writeBytes(abandoned, "left by a run that was stopped");
    writeBytes(other, "not the program's");
    const NewFile running(folder.path(), u".rivo_job_"_s, u".pdf"_s);
    const QString runningName = QFileInfo(running.path()).fileName();
    removeAbandonedFiles(folder.path(), u".rivo_job_"_s, u".pdf"_s);
    QStringList expected{runningName, u"other.pdf"_s};
    expected.sort();
    EXPECT_EQ(entriesOf(folder.path()), expected);
}

// Windows refuses a rename over a file another program holds open, as a folder that takes no
// new name refuses it (the writer then tries the file in place); in place the reason is the
// other program.
TEST(FileAccessWindows, AFileAnotherProgramHoldsOpenIsToldAsInUse) {
    QTemporaryDir folder;
    const QString target = folder.filePath(u"orders.csv"_s);
    writeBytes(target, "earlier");
    const OpenedElsewhere held(target, FILE_SHARE_READ);
    ASSERT_TRUE(held.opened());
    NewFile file(folder.path(), u".orders.csv."_s, u".new"_s);
    file.write("new");
    EXPECT_THROW(file.replace(target), FileFault);
    try {
        OwnFile inPlace(target);
        FAIL() << "opened a file another program holds open for writing";
    } catch (const FileFault& fault) {
        EXPECT_EQ(fault.kind(), FileFault::Kind::Failed);
        EXPECT_EQ(fault.reason(), u"ほかのプログラムが使用中です"_s);
    }
    EXPECT_EQ(contentOf(target), QByteArray("earlier"));
}

TEST(FileAccessWindows, AFileIsWrittenInPlaceOnlyWhenItHasNoSecondName) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sender.ini"_s);
    writeBytes(path, "earlier content");
    {
        OwnFile file(path);
        EXPECT_EQ(file.readAll(), QByteArray("earlier content"));
        file.writeFromStart("new");
        file.cutTo(3);
        file.sync();
        EXPECT_EQ(file.identity(), OwnFile(path).identity());
    }
    EXPECT_EQ(contentOf(path), QByteArray("new"));

    const QString second = folder.filePath(u"second.ini"_s);
    ASSERT_TRUE(::CreateHardLinkW(native(second).c_str(), native(path).c_str(), nullptr));
    try {
        OwnFile file(path);
        FAIL() << "a file with a second name was opened for writing in place";
    } catch (const FileFault& fault) {
        EXPECT_EQ(fault.kind(), FileFault::Kind::Unsafe);
        EXPECT_EQ(fault.reason(), u"ほかの名前 (ハードリンク) を持つファイルです"_s);
    }
    try {
        OwnFile file(folder.filePath(u"missing.ini"_s));
        FAIL() << "a missing file was opened";
    } catch (const FileFault& fault) {
        EXPECT_EQ(fault.kind(), FileFault::Kind::Missing);
    }
}

TEST(FileAccessWindows, APrivateFolderIsMadeOnceAndAFileInItsPlaceIsRefused) {
    QTemporaryDir folder;
    const QString made = folder.filePath(u"interrupted_writes"_s);
    requirePrivateFolder(made);
    requirePrivateFolder(made);
    EXPECT_TRUE(QFileInfo(made).isDir());
    const NewFile inside(made, u".kept_"_s, u".inplace"_s);

    const QString notAFolder = folder.filePath(u"file"_s);
    writeBytes(notAFolder, "");
    EXPECT_THROW(requirePrivateFolder(notAFolder), FileFault);
    try {
        requirePrivateFolder(folder.filePath(u"missing/below"_s));
        FAIL() << "a folder was made below a missing one";
    } catch (const FileFault& fault) {
        EXPECT_EQ(fault.kind(), FileFault::Kind::Missing);
    }
}

}  // namespace

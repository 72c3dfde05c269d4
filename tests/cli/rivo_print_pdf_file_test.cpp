// The PDF file rivo-print saves: replaced only by a whole new one, with the permissions the
// user's umask gives, and nothing left behind by a run that was killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "shop_files/file_access.h"
#include "tests/cli/rivo_print_run.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/small_file_system.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList pdfArguments(const QString& orders) {
    return {u"--kind"_s, u"4"_s, u"--no-sender"_s, u"--pdf"_s, u"out.pdf"_s, orders};
}

// Sets the process's umask while it lives; the programs it starts inherit it.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

mode_t permissionsOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// A disk that fills up while the PDF is written: the earlier PDF stays as it was, the run fails
// with the reason, and it claims no printed page. One order fails at the end of the job, fifty
// already at a page break.
TEST(RivoPrintPdfFile, AFullDiskKeepsTheEarlierPdfAndSaysWhy) {
    const SmallFileSystem disk(8 * 1024 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a file system of its own can only be mounted as root";
    }
    writeBytes(disk.filePath(u"one.csv"_s), generatedOrders(1));
    writeBytes(disk.filePath(u"fifty.csv"_s), generatedOrders(50));
    const PrintRun first = runRivoPrint(disk.path(), pdfArguments(u"one.csv"_s));
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QByteArray earlier = contentOf(disk.filePath(u"out.pdf"_s));
    ASSERT_EQ(pdfPageCount(disk.filePath(u"out.pdf"_s)), 1);
    disk.fillLeaving(4096);

    for (const QString& orders : {u"one.csv"_s, u"fifty.csv"_s}) {
        SCOPED_TRACE(orders.toStdString());
        const PrintRun result = runRivoPrint(disk.path(), pdfArguments(orders));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(u"ディスクの空き容量が足りません"_s))
            << result.err.toStdString();
        EXPECT_FALSE(result.out.contains(u"印刷したページ"_s)) << result.out.toStdString();
        EXPECT_EQ(contentOf(disk.filePath(u"out.pdf"_s)), earlier);
        EXPECT_EQ(entriesOf(disk.path()),
                  (QStringList{u"fifty.csv"_s, u"filler"_s, u"one.csv"_s, u"out.pdf"_s}));
    }
}

TEST(RivoPrintPdfFile, ThePdfHasThePermissionsTheUmaskGivesANewFile) {
    QTemporaryDir folder;
    writeBytes(folder.filePath(u"orders.csv"_s), generatedOrders(1));
    for (const mode_t mask : {mode_t(077), mode_t(022), mode_t(002)}) {
        SCOPED_TRACE(mask);
        const Umask umask(mask);
        const PrintRun result = runRivoPrint(folder.path(), pdfArguments(u"orders.csv"_s));
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(permissionsOf(folder.filePath(u"out.pdf"_s)), 0666 & ~mask);
    }
}

// A link under the PDF's name, planted by whoever may write the folder, is replaced by the PDF:
// the file it points at stays as it was.
TEST(RivoPrintPdfFile, ALinkUnderThePdfsNameIsReplacedNotFollowed) {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    writeBytes(folder.filePath(u"orders.csv"_s), generatedOrders(1));
    const QString victim = elsewhere.filePath(u"profile"_s);
    writeBytes(victim, "export PATH=/usr/bin\n");
    ASSERT_TRUE(QFile::link(victim, folder.filePath(u"out.pdf"_s)));
    const PrintRun result = runRivoPrint(folder.path(), pdfArguments(u"orders.csv"_s));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo(folder.filePath(u"out.pdf"_s)).isSymLink());
    EXPECT_EQ(pdfPageCount(folder.filePath(u"out.pdf"_s)), 1);
    EXPECT_EQ(contentOf(victim), QByteArray("export PATH=/usr/bin\n"));
}

// A run killed while it writes its PDF leaves its unfinished file beside the target; the next
// run into that folder removes it, and leaves the file of a job still running there alone.
TEST(RivoPrintPdfFile, TheNextRunRemovesTheFileAKilledRunLeft) {
    QTemporaryDir folder;
    writeBytes(folder.filePath(u"long.csv"_s), generatedOrders(20000));
    writeBytes(folder.filePath(u"orders.csv"_s), generatedOrders(1));
    const auto spools = [&folder] {
        return QDir(folder.path()).entryList({u".rivo_job_*"_s}, QDir::Files | QDir::Hidden);
    };
    QProcess killed;
    startRivoPrint(killed, folder.path(), pdfArguments(u"long.csv"_s));
    const QDeadlineTimer deadline(120000);
    while (spools().isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(5);
    }
    ASSERT_EQ(spools().size(), 1);
    ASSERT_EQ(::kill(static_cast<pid_t>(killed.processId()), SIGKILL), 0);
    ASSERT_TRUE(killed.waitForFinished());

    // A job still running in the folder: its file is marked in use as a running job's is.
    const NewFile running(folder.path(), u".rivo_job_"_s, u".pdf"_s);
    const PrintRun next = runRivoPrint(folder.path(), pdfArguments(u"orders.csv"_s));
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    const QString runningName = QFileInfo(running.path()).fileName();
    EXPECT_EQ(spools(), QStringList{runningName});
}

}  // namespace

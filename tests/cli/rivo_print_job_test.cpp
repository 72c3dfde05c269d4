// Long rivo-print jobs: stopped with Ctrl+C part way, and a thousand pages through CUPS.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include "printer/system_pack_printer.h"
#include "tests/cli/rivo_print_run.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Enough orders that the job is still being drawn when the test interrupts it.
constexpr int kLongJob = 20000;

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Waits until the job's spool file shows up in folder: the job is open and being drawn.
bool waitForSpoolFile(const QString& folder) {
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        const QStringList spools =
            QDir(folder).entryList({u".rivo_job_*"_s}, QDir::Files | QDir::Hidden);
        if (!spools.isEmpty()) {
            return true;
        }
        QThread::msleep(5);
    }
    return false;
}

void interrupt(QProcess& process, PrintRun& result) {
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    result = {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
              QString::fromUtf8(process.readAllStandardError())};
}

TEST(RivoPrintInterrupt, CtrlCLeavesNoPartialPdf) {
    QTemporaryDir folder;
    writeBytes(folder.filePath(u"orders.csv"_s), generatedOrders(kLongJob));
    QProcess process;
    startRivoPrint(
        process, folder.path(),
        {u"--kind"_s, u"4"_s, u"--no-sender"_s, u"--pdf"_s, u"out.pdf"_s, u"orders.csv"_s});
    ASSERT_TRUE(waitForSpoolFile(folder.path()));
    PrintRun result;
    interrupt(process, result);
    EXPECT_EQ(result.exitCode, 130) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"中断しました。何も印刷していません"_s));
    EXPECT_EQ(entriesOf(folder.path()), QStringList{u"orders.csv"_s});
}

TEST(RivoPrintInterrupt, CtrlCLeavesNoJob) {
    SystemPackPrinter printer(std::make_shared<ScriptedPdfLocation>());
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    QTemporaryDir folder;
    writeBytes(folder.filePath(u"orders.csv"_s), generatedOrders(kLongJob));
    // The job is spooled in the temporary folder before it goes to CUPS.
    const QString spool = folder.filePath(u"tmp"_s);
    ASSERT_TRUE(QDir().mkpath(spool));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TMPDIR"_s, spool);
    const int jobsBefore = cupsJobCount(u"RivoPDF2"_s);
    QProcess process;
    startRivoPrint(
        process, folder.path(),
        {u"--kind"_s, u"4"_s, u"--no-sender"_s, u"--printer"_s, u"RivoPDF2"_s, u"orders.csv"_s}, {},
        environment);
    ASSERT_TRUE(waitForSpoolFile(spool));
    PrintRun result;
    interrupt(process, result);
    EXPECT_EQ(result.exitCode, 130) << result.err.toStdString();
    EXPECT_TRUE(entriesOf(spool).isEmpty()) << entriesOf(spool).join(u' ').toStdString();
    EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore);
}

TEST(RivoPrintCups, AThousandPageJobComesOutOfTheQueueWhole) {
    SystemPackPrinter printer(std::make_shared<ScriptedPdfLocation>());
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    constexpr int kPages = 1000;
    QTemporaryDir folder;
    writeBytes(folder.filePath(u"orders.csv"_s), generatedOrders(kPages));
    const QStringList before = cupsPdfOutputFiles();
    const PrintRun result = runRivoPrint(
        folder.path(),
        {u"--kind"_s, u"4"_s, u"--no-sender"_s, u"--printer"_s, u"RivoPDF1"_s, u"orders.csv"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"印刷したページ: 1000 (プリンタ RivoPDF1)"_s));

    // The queue's PDF printer writes the job out once it has passed through the spooler;
    // other tests may print on the same queue meanwhile.
    const QDeadlineTimer deadline(800000);
    QString produced;
    while (produced.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(500);
        for (const QString& file : cupsPdfOutputFiles()) {
            if (before.contains(file)) {
                continue;
            }
            try {
                if (pdfPageCount(file) == kPages) {
                    produced = file;
                }
            } catch (const std::runtime_error&) {
                // Still being written.
            }
        }
    }
    ASSERT_FALSE(produced.isEmpty()) << "no PDF of 1000 pages came out of the queue";
    QFile::remove(produced);
}

}  // namespace

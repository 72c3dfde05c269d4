// Starts the built program as real processes, each with its own private runtime folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include "app/app_title.h"
#include "platform/single_instance.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class ProgramRun {
public:
    explicit ProgramRun(const QString& runtimeDir) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(runtimeDir);
        process.start(QString::fromUtf8(RIVO_PROGRAM_PATH), {});
    }
    ~ProgramRun() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;
};

QTemporaryDir privateRuntimeDir() {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

bool waitUntilListening(const QString& runtimeDir) {
    const QString socket = QDir(runtimeDir).filePath(appTitle() + u".socket"_s);
    return QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000);
}

TEST(SingleInstance, SecondStartExitsAtOnceAndTheFirstKeepsRunning) {
    const QTemporaryDir runtime = privateRuntimeDir();
    ProgramRun first(runtime.path());
    ASSERT_TRUE(first.process.waitForStarted());
    ASSERT_TRUE(waitUntilListening(runtime.path()));

    ProgramRun second(runtime.path());
    ASSERT_TRUE(second.process.waitForFinished(10000));
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

TEST(SingleInstance, LockOfAKilledInstanceDoesNotBlockTheNextStart) {
    const QTemporaryDir runtime = privateRuntimeDir();
    {
        ProgramRun killed(runtime.path());
        ASSERT_TRUE(waitUntilListening(runtime.path()));
        killed.process.kill();
        killed.process.waitForFinished();
    }
    ProgramRun next(runtime.path());
    ASSERT_TRUE(next.process.waitForStarted());
    EXPECT_FALSE(next.process.waitForFinished(1500)) << "the next start must keep running";
    EXPECT_EQ(next.process.state(), QProcess::Running);
}

// Earlier versions of the program took the lock with QLockFile: they must see a running instance
// as holding it, and a killed one's lock as stale, whatever longer name the file held before.
TEST(SingleInstance, QLockFileSeesTheLockHeldWhileTheInstanceRunsAndStaleOnceItIsKilled) {
    const QTemporaryDir runtime = privateRuntimeDir();
    const QString lockPath = QDir(runtime.path()).filePath(appTitle() + u".lock"_s);
    QFile earlierHolder(lockPath);
    ASSERT_TRUE(earlierHolder.open(QIODevice::WriteOnly));
    earlierHolder.write("4194303\nrivo_lbl_post of a much earlier start\nhost.of.a.long.name\n");
    earlierHolder.close();
    ProgramRun running(runtime.path());
    ASSERT_TRUE(waitUntilListening(runtime.path()));
    {
        QLockFile earlierVersion(lockPath);
        earlierVersion.setStaleLockTime(0);
        EXPECT_FALSE(earlierVersion.tryLock(100));
        qint64 pid = 0;
        QString host;
        QString program;
        ASSERT_TRUE(earlierVersion.getLockInfo(&pid, &host, &program));
        EXPECT_EQ(pid, running.process.processId());
        EXPECT_EQ(program, QFileInfo(QString::fromUtf8(RIVO_PROGRAM_PATH)).fileName());
    }
    running.process.kill();
    running.process.waitForFinished();
    QLockFile earlierVersion(lockPath);
    earlierVersion.setStaleLockTime(0);
    EXPECT_TRUE(earlierVersion.tryLock(100));
}

TEST(SingleInstance, AnotherUsersInstanceDoesNotCount) {
    const QTemporaryDir mine = privateRuntimeDir();
    const QTemporaryDir theirs = privateRuntimeDir();
    ProgramRun other(theirs.path());
    ASSERT_TRUE(waitUntilListening(theirs.path()));

    ProgramRun own(mine.path());
    ASSERT_TRUE(own.process.waitForStarted());
    EXPECT_FALSE(own.process.waitForFinished(1500));
    EXPECT_TRUE(waitUntilListening(mine.path()));
}

// The second instance asks from a thread of its own, as from another process: the first answers
// from its event loop.
TEST(SingleInstance, TheRunningInstanceIsAskedToComeToTheFrontAndConfirms) {
    const QTemporaryDir runtime = privateRuntimeDir();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    SingleInstance running(u"◇rivo_single_instance_test"_s);
    ASSERT_TRUE(running.becomePrimary());
    int raised = 0;
    QObject::connect(&running, &SingleInstance::raiseRequested, [&raised] { ++raised; });

    const SingleInstance second(u"◇rivo_single_instance_test"_s);
    for (int ask = 1; ask <= 2; ++ask) {
        std::future<bool> confirmed =
            std::async(std::launch::async, [&second] { return second.requestRaise(5000); });
        EXPECT_TRUE(QTest::qWaitFor([&raised, ask] { return raised == ask; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor(
            [&confirmed] {
                return confirmed.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            },
            5000));
        EXPECT_TRUE(confirmed.get()) << "ask " << ask;
    }
}

// Without a lock to take there is no telling whether another instance runs: the program starts
// rather than end without a word.
TEST(SingleInstance, ALockFileThatCannotBeMadeDoesNotStopTheStart) {
    const QTemporaryDir runtime = privateRuntimeDir();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ASSERT_TRUE(QDir(runtime.path()).mkdir(u"◇rivo_single_instance_test.lock"_s));
    SingleInstance instance(u"◇rivo_single_instance_test"_s);
    EXPECT_TRUE(instance.becomePrimary());
}

TEST(SingleInstance, NobodyListeningIsNoConfirmation) {
    const QTemporaryDir runtime = privateRuntimeDir();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const SingleInstance alone(u"◇rivo_single_instance_test"_s);
    EXPECT_FALSE(alone.requestRaise(100));
}

}  // namespace

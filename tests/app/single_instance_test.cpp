// Starts the built program as real processes, each with its own private runtime folder.
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <optional>

#include "app/app_title.h"
#include "app/single_instance.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kEveryone = kOwnerOnly | QFile::ReadGroup | QFile::WriteGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                         QFile::ExeOther;

class ProgramRun {
public:
    explicit ProgramRun(const QString& runtimeDir) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
        start(environment, runtimeDir, {});
    }
    // As another user (setpriv's options), in the working folder given.
    ProgramRun(const QProcessEnvironment& environment, const QString& workingDir,
               const QStringList& asUser) {
        start(environment, workingDir, asUser);
    }
    ~ProgramRun() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;

private:
    void start(QProcessEnvironment environment, const QString& workingDir,
               const QStringList& asUser) {
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDir);
        const QString program = QString::fromUtf8(RIVO_PROGRAM_PATH);
        if (asUser.isEmpty()) {
            process.start(program, {});
        } else {
            process.start(u"setpriv"_s, asUser + QStringList{u"--"_s, program});
        }
    }
};

QTemporaryDir privateRuntimeDir() {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), kOwnerOnly);
    return dir;
}

// Polls for the socket file and returns false after ten seconds without it.
bool waitUntilListening(const QString& runtimeDir) {
    const QString socket = QDir(runtimeDir).filePath(appTitle() + u".socket"_s);
    return QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000);
}

TEST(SingleInstance, SecondStartExitsAtOnceAndTheFirstKeepsRunning) {
    const QTemporaryDir runtime = privateRuntimeDir();
    ProgramRun first(runtime.path());
    ASSERT_TRUE(first.process.waitForStarted());
    // Without this wait the second process could win the race and the first would be the one to
    // exit.
    ASSERT_TRUE(waitUntilListening(runtime.path()));

    ProgramRun second(runtime.path());
    ASSERT_TRUE(second.process.waitForFinished(10000));
    // A crash would also end the process in time, so the way it ended is checked as well.
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

TEST(SingleInstance, LockOfAKilledInstanceDoesNotBlockTheNextStart) {
    const QTemporaryDir runtime = privateRuntimeDir();
    {
        ProgramRun killed(runtime.path());
        ASSERT_TRUE(waitUntilListening(runtime.path()));
        // On Unix this is SIGKILL, so the program gets no chance to clean up and the next start
        // meets whatever it left in the same folder.
        killed.process.kill();
        killed.process.waitForFinished();
    }
    ProgramRun next(runtime.path());
    ASSERT_TRUE(next.process.waitForStarted());
    // Here the timeout is the success: a passing test spends the full 1.5 seconds.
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

// Two runtime folders stand in for two users; both processes run under the same account.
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

// The operator as a second user, "nobody", when the test runs as root: none otherwise.
struct OtherUser {
    uid_t uid;
    gid_t gid;
    QStringList asUser() const {
        return {u"--reuid=%1"_s.arg(uid), u"--regid=%1"_s.arg(gid), u"--clear-groups"_s};
    }
};

std::optional<OtherUser> operatorAsSecondUser() {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr ||
        QStandardPaths::findExecutable(u"setpriv"_s).isEmpty()) {
        return std::nullopt;
    }
    return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

// A lock held and a socket that answers every request with "ok", as a squatter leaves them.
class Squatter {
public:
    explicit Squatter(const QString& folder)
        : lock_(QDir(folder).filePath(appTitle() + u".lock"_s)) {
        lock_.setStaleLockTime(0);
        held_ = lock_.tryLock(0) &&
                QFile::setPermissions(QDir(folder).filePath(appTitle() + u".lock"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
        server_.setSocketOptions(QLocalServer::WorldAccessOption);
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
            while (QLocalSocket* asker = server_.nextPendingConnection()) {
                asker->write("ok\n");
                asker->flush();
            }
        });
        held_ = held_ && server_.listen(QDir(folder).filePath(appTitle() + u".socket"_s));
    }

    bool laid() const { return held_; }

private:
    QLockFile lock_;
    QLocalServer server_;
    bool held_ = false;
};

struct Squat {
    const char* what;
    // The folder the squatter lays it in, under the shared temporary folder (empty: that folder
    // itself); whether the operator made it, its mode, and whether XDG_RUNTIME_DIR names it.
    QString folder;
    bool madeByOperator;
    QFile::Permissions mode;
    bool namedByRuntimeDir;
};

// Each squat fails: the operator's program starts and stays, and with the squat in the folder
// XDG_RUNTIME_DIR names, a second start of the operator's still finds the first. The squatter
// has also taken the folder name Qt gives the user's runtime folder in the temporary folder.
TEST(SingleInstance, AnotherUsersLockAndSocketNeverKeepTheOperatorsProgramFromStarting) {
    const std::optional<OtherUser> operatorUser = operatorAsSecondUser();
    if (!operatorUser) {
        GTEST_SKIP() << "needs root and setpriv to run the program as a second user";
    }
    const QString programFolder = u"rivo-lbl-post-%1"_s.arg(operatorUser->uid);
    for (const Squat& squat : {
             Squat{"the shared temporary folder itself", {}, false, kEveryone, false},
             Squat{"the program's folder there, made first and open to all", programFolder, false,
                   kEveryone, false},
             Squat{"files of its own in the operator's closed folder", programFolder, true,
                   kOwnerOnly, false},
             Squat{"a folder of its own that XDG_RUNTIME_DIR names", u"runtime"_s, false,
                   kEveryone, true},
         }) {
        SCOPED_TRACE(squat.what);
        QTemporaryDir shared;
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        const QDir sharedDir(shared.path());
        ASSERT_TRUE(sharedDir.mkdir(u"work"_s));
        ASSERT_EQ(::chown(QFile::encodeName(sharedDir.filePath(u"work"_s)).constData(),
                          operatorUser->uid, operatorUser->gid),
                  0);
        ASSERT_TRUE(sharedDir.mkdir(u"runtime-nobody"_s, kEveryone));
        const QString squatFolder = sharedDir.filePath(squat.folder);
        if (!squat.folder.isEmpty()) {
            ASSERT_TRUE(sharedDir.mkdir(squat.folder));
            ASSERT_TRUE(QFile::setPermissions(squatFolder, squat.mode));
        }
        const Squatter squatter(squatFolder);
        ASSERT_TRUE(squatter.laid());
        if (squat.madeByOperator) {
            ASSERT_EQ(::chown(QFile::encodeName(squatFolder).constData(), operatorUser->uid,
                              operatorUser->gid),
                      0);
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TMPDIR"_s, shared.path());
        environment.remove(u"XDG_RUNTIME_DIR"_s);
        if (squat.namedByRuntimeDir) {
            environment.insert(u"XDG_RUNTIME_DIR"_s, squatFolder);
        }
        const QString work = sharedDir.filePath(u"work"_s);
        ProgramRun own(environment, work, operatorUser->asUser());
        ASSERT_TRUE(own.process.waitForStarted());
        EXPECT_FALSE(QTest::qWaitFor(
            [&own] { return own.process.state() == QProcess::NotRunning; }, 1500))
            << own.process.readAllStandardError().toStdString();
        if (squat.namedByRuntimeDir) {
            ProgramRun second(environment, work, operatorUser->asUser());
            EXPECT_TRUE(QTest::qWaitFor(
                [&second] { return second.process.state() == QProcess::NotRunning; }, 10000));
            EXPECT_EQ(own.process.state(), QProcess::Running);
        }
    }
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

#include "app/single_instance.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "app/foreground.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaiseAnswer[] = "ok\n";
constexpr qint64 kLongestLine = 64;
constexpr unsigned long kRetryMs = 20;

enum class Kind { Folder, File, Socket };
enum class Owner { None, User, Other };

#ifdef Q_OS_UNIX
// Looked at without following a link: a link, an entry of another kind or another owner, or a
// folder others may open, is another user's.
Owner ownerOf(const QString& path, Kind kind) {
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
        return errno == ENOENT ? Owner::None : Owner::Other;
    }
    const mode_t type = kind == Kind::Folder ? S_IFDIR : kind == Kind::File ? S_IFREG : S_IFSOCK;
    const mode_t closed = kind == Kind::Folder ? S_IRWXG | S_IRWXO : 0;
    return (entry.st_mode & S_IFMT) == type && entry.st_uid == ::geteuid() &&
                   (entry.st_mode & closed) == 0
               ? Owner::User
               : Owner::Other;
}
#else
// Each user's temporary folder is their own, and the local server is made for the user alone.
Owner ownerOf(const QString& path, Kind) {
    return QFileInfo::exists(path) ? Owner::User : Owner::None;
}
#endif

}  // namespace

QString instanceFolder() {
#ifdef Q_OS_UNIX
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && ownerOf(runtime, Kind::Folder) == Owner::User) {
        return runtime;
    }
    const QString own = QDir(QDir::tempPath()).filePath(u"rivo-lbl-post-%1"_s.arg(::geteuid()));
    QDir().mkdir(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#else
    const QString own = QDir::tempPath();
#endif
    return ownerOf(own, Kind::Folder) == Owner::User ? own : QString();
}

SingleInstance::SingleInstance(const QString& title, QObject* parent) : QObject(parent) {
    const QString folder = instanceFolder();
    if (!folder.isEmpty()) {
        lockPath_ = QDir(folder).filePath(title + u".lock"_s);
        socketPath_ = QDir(folder).filePath(title + u".socket"_s);
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimary() {
    // A lock another user put in the folder says nothing of this user's instance.
    if (lockPath_.isEmpty() ||
        (ownerOf(lockPath_, Kind::File) == Owner::Other && !QFile::remove(lockPath_))) {
        return true;
    }
    auto lock = std::make_unique<QLockFile>(lockPath_);
    // Held as long as the instance runs, however long that is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError) {
            return true;
        }
        // A lock no running process holds is a killed instance's, whatever holder its file
        // names: the removal leaves a lock that a running process holds.
        if (!lock->removeStaleLockFile() || !lock->tryLock(0)) {
            return false;
        }
    }
    lock_ = std::move(lock);
    // Holding the lock, any socket left there is a killed instance's.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answerAskers);
    // Without a socket the window still starts; a second start then waits for the answer in vain.
    server_->listen(socketPath_);
    return true;
}

bool SingleInstance::requestRaise(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    // The running instance may hold the lock a moment before it listens: try until the deadline.
    while (!socketPath_.isEmpty() && ownerOf(socketPath_, Kind::Socket) != Owner::Other &&
           !deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            qint64 holder = 0;
            QString host;
            QString application;
            QLockFile(lockPath_).getLockInfo(&holder, &host, &application);
            allowForegroundOf(holder);
            socket.write(kRaiseRequest);
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            }
            return socket.readLine(kLongestLine) == kRaiseAnswer;
        }
        QThread::msleep(kRetryMs);
    }
    return false;
}

void SingleInstance::answerAskers() {
    while (QLocalSocket* asker = server_->nextPendingConnection()) {
        connect(asker, &QLocalSocket::disconnected, asker, &QObject::deleteLater);
        connect(asker, &QLocalSocket::readyRead, this, [this, asker] {
            if (!asker->canReadLine() && asker->bytesAvailable() < kLongestLine) {
                return;
            }
            if (asker->readLine(kLongestLine) == kRaiseRequest) {
                Q_EMIT raiseRequested();
                asker->write(kRaiseAnswer);
            }
            // Goes once the answer is written.
            asker->disconnectFromServer();
        });
    }
}

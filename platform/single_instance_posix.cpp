#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaiseAnswer[] = "ok\n";
constexpr qsizetype kLongestLine = 64;
constexpr int kPendingConnections = 8;
constexpr unsigned long kRetryMs = 20;

// Qt creates the runtime folder owned by the user and closed to others (0700).
QString privateFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// None when the path does not fit a local socket's address.
std::optional<sockaddr_un> socketAddress(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    if (encoded.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    return address;
}

int localSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool sendAll(int socket, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

// Reads until the answer's line is complete, the other side closes or the deadline passes.
QByteArray readLine(int socket, const QDeadlineTimer& deadline) {
    QByteArray line;
    while (!line.contains('\n') && line.size() < kLongestLine) {
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            break;
        }
        char buffer[kLongestLine];
        const ssize_t got = ::read(socket, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        line.append(buffer, got);
    }
    return line;
}

// Names the holder as Qt's lock files do (process number, program, host), so that the program's
// earlier versions, which took the lock with QLockFile, see a lock whose process has gone as
// stale instead of as held for ever. False when it could not be written, which leaves them a lock
// they cannot read, as before.
bool writeHolder(int lock) {
    const QByteArray holder =
        QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
        QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n' +
        QSysInfo::machineHostName().toUtf8() + '\n';
    // Written over an earlier holder's name and cut to its own length: emptying the file first
    // frees its block, which on a disk-backed runtime folder costs more than all the rest.
    const auto size = static_cast<ssize_t>(holder.size());
    return ::pwrite(lock, holder.constData(), holder.size(), 0) == size &&
           ::ftruncate(lock, size) == 0;
}

// One instance that connected: reads its line, answers a raise request, and goes.
class Asker : public QObject {
public:
    Asker(int socket, SingleInstance* instance)
        : QObject(instance), socket_(socket), readable_(socket, QSocketNotifier::Read) {
        connect(&readable_, &QSocketNotifier::activated, this,
                [this, instance] { readFrom(*instance); });
    }
    ~Asker() override { ::close(socket_); }

private:
    void readFrom(SingleInstance& instance) {
        char buffer[kLongestLine];
        const ssize_t got = ::read(socket_, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (got > 0) {
            line_.append(buffer, got);
            if (!line_.contains('\n') && line_.size() < kLongestLine) {
                return;
            }
        }
        readable_.setEnabled(false);
        if (line_ == kRaiseRequest) {
            Q_EMIT instance.raiseRequested();
            sendAll(socket_, kRaiseAnswer, sizeof kRaiseAnswer - 1);
        }
        deleteLater();
    }

    int socket_;
    QSocketNotifier readable_;
    QByteArray line_;
};

}  // namespace

SingleInstance::SingleInstance(const QString& title, QObject* parent)
    : QObject(parent),
      lockPath_(QDir(privateFolder()).filePath(title + u".lock"_s)),
      socketPath_(QDir(privateFolder()).filePath(title + u".socket"_s)) {}

SingleInstance::~SingleInstance() {
    if (listener_ >= 0) {
        listening_.reset();
        ::close(listener_);
        QFile::remove(socketPath_);
    }
    if (lock_ >= 0) {
        // Removed while still held, as the program's earlier versions, which took the lock with
        // a lock file of their own making, expect.
        QFile::remove(lockPath_);
        ::close(lock_);
    }
}

bool SingleInstance::becomePrimary() {
    lock_ = ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                   S_IRUSR | S_IWUSR);
    if (lock_ < 0) {
        return true;
    }
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock_);
        lock_ = -1;
        return false;
    }
    writeHolder(lock_);
    // Holding the lock, any socket left there is a killed instance's.
    QFile::remove(socketPath_);
    const std::optional<sockaddr_un> address = socketAddress(socketPath_);
    const int listener = localSocket();
    if (!address || listener < 0) {
        if (listener >= 0) {
            ::close(listener);
        }
        return true;
    }
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(listener, kPendingConnections) != 0) {
        ::close(listener);
        return true;
    }
    ::chmod(address->sun_path, S_IRWXU);
    listener_ = listener;
    listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this,
            &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::requestRaise(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    const std::optional<sockaddr_un> address = socketAddress(socketPath_);
    if (!address) {
        return false;
    }
    // The running instance may hold the lock a moment before it listens: try until the deadline.
    while (!deadline.hasExpired()) {
        const int socket = localSocket();
        if (socket < 0) {
            return false;
        }
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) {
            const bool raised = sendAll(socket, kRaiseRequest, sizeof kRaiseRequest - 1) &&
                                readLine(socket, deadline).startsWith(kRaiseAnswer);
            ::close(socket);
            return raised;
        }
        ::close(socket);
        QThread::msleep(kRetryMs);
    }
    return false;
}

void SingleInstance::acceptConnections() {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection >= 0) {
        new Asker(connection, this);
    }
}

/*
 * A lock file decides which process is the primary one, and a local socket beside it carries the
 * request to raise the window. becomePrimary comes first; when it returns false, requestRaise can
 * send its line to the running instance and wait for the answer. On the other side
 * answerConnection serves connections through signals, so the primary needs a running event loop
 * to answer.
 */
#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaiseAnswer[] = "ok\n";

// Qt creates the runtime folder owned by the user and closed to others (0700).
QString privateFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace

SingleInstance::SingleInstance(const QString& title, QObject* parent)
    : QObject(parent),
      lockPath_(QDir(privateFolder()).filePath(title + u".lock"_s)),
      socketPath_(QDir(privateFolder()).filePath(title + u".socket"_s)) {
    // Read when listening starts, so it must be set before becomePrimary calls listen.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answerConnection);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimary() {
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A lock whose process is gone counts as stale at once.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(100)) {
        lock_.reset();
        return false;
    }
    // On Unix a killed process leaves its socket file behind, and listen would fail on it.
    // Removing it is right only with the lock held: before that, it could belong to a running
    // instance.
    QLocalServer::removeServer(socketPath_);
    server_.listen(socketPath_);
    return true;
}

bool SingleInstance::requestRaise(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    // The running instance may hold the lock a moment before it listens: try until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            socket.write(kRaiseRequest);
            socket.flush();
            // The answer may arrive in pieces. The loop waits for its 3 bytes (sizeof also counts
            // the terminating zero) and ends early when the deadline passes or the connection
            // closes.
            while (socket.bytesAvailable() < static_cast<qint64>(sizeof kRaiseAnswer - 1) &&
                   socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            }
            return socket.readAll().startsWith(kRaiseAnswer);
        }
        QThread::msleep(20);
    }
    return false;
}

void SingleInstance::answerConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A part of the line may come first; the socket then stays open and the next readyRead
            // looks again.
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kRaiseRequest) {
                Q_EMIT raiseRequested();
                socket->write(kRaiseAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

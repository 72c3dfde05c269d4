#pragma once

#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

/// One running instance per user, named after the application title. The lock and the socket
/// live in the user's private runtime folder, so another user's instance can neither raise nor
/// block this one. The lock is the system's lock on an open file, which goes with the process
/// however it ends; the socket is a plain local socket: Qt Network and the libraries it loads
/// would add about a millisecond to every start for one line of text.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& title, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// Takes the instance lock and listens for raise requests. False when another instance runs;
    /// true also when the lock file cannot be made, so that the program still starts.
    bool becomePrimary();
    /// Asks the running instance to bring its window to the front; true once it confirmed. Blocks
    /// for at most timeoutMs.
    bool requestRaise(int timeoutMs) const;

    QString socketPath() const { return socketPath_; }

Q_SIGNALS:
    void raiseRequested();

private:
    void acceptConnections();

    QString lockPath_;
    QString socketPath_;
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> lock_;
#else
    int lock_ = -1;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
#endif
};

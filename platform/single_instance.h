#pragma once

#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

/// One running instance per user, named after the application title. The lock and the socket
/// live in the user's private runtime folder, so another user's instance can neither raise nor
/// block this one; a lock left by a killed process is taken over. The socket is a plain local
/// socket: Qt Network and the libraries it loads would add a tenth to every start for one line
/// of text.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& title, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// Takes the instance lock and listens for raise requests. False when another instance runs.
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
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
};

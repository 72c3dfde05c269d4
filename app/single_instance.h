#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

/// One running instance per user, named after the application title. The lock and the socket
/// live in a folder only the user may write (instanceFolder()), and one another user made is
/// never believed, so another user's instance can neither raise nor block this one.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& title, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// Takes the instance lock and listens for raise requests. False when another instance runs;
    /// true also when there is no lock to take, so that the program still starts.
    bool becomePrimary();
    /// Asks the running instance to bring its window to the front; true once it confirmed. Blocks
    /// for at most timeoutMs.
    bool requestRaise(int timeoutMs) const;

Q_SIGNALS:
    void raiseRequested();

private:
    void answerAskers();

    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

/// The folder for the instance's lock and socket: XDG_RUNTIME_DIR where it is the user's own and
/// closed to others, else "rivo-lbl-post-<user id>" in the temporary folder, made closed to
/// others. Empty when neither is the user's alone (another user made that folder first).
QString instanceFolder();

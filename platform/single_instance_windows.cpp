#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

// Windows keeps the instance lock with Qt's lock file in the user's temporary folder, which
// Windows gives every user for themselves; a killed instance's lock is taken over. Raising the
// running instance's window is not offered here: a second start only finds that one runs.

namespace {

QString lockFileOf(const QString& title) {
    return QDir(QDir::tempPath())
        .filePath(QString::fromLatin1(title.toUtf8().toHex()) + u".lock"_s);
}

}  // namespace

SingleInstance::SingleInstance(const QString& title, QObject* parent)
    : QObject(parent), lockPath_(lockFileOf(title)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimary() {
    lock_ = std::make_unique<QLockFile>(lockPath_);
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(100)) {
        return true;
    }
    // Without a lock file at all the program still starts.
    return lock_->error() != QLockFile::LockFailedError;
}

bool SingleInstance::requestRaise(int) const {
    return false;
}

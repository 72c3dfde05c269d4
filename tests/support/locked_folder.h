#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QFile>
#include <QString>

/// Sets or clears the file system's immutable flag of a file or folder, which stops even root;
/// false when the file system or the process's rights do not allow it.
inline bool setImmutableFlag(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

/// Makes a folder refuse new files while it lives: read-only permissions, and for root (whom
/// permissions do not stop) the file system's immutable flag. The files already in it stay as
/// writable as they were. locked() says whether it worked.
class LockedFolder {
public:
    explicit LockedFolder(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        if (!refusesNewFiles()) {
            immutable_ = setImmutableFlag(path_, true);
        }
    }
    ~LockedFolder() {
        if (immutable_) {
            setImmutableFlag(path_, false);
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool locked() const { return refusesNewFiles(); }

private:
    bool refusesNewFiles() const {
        QFile probe(path_ + QStringLiteral("/.probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

    QString path_;
    bool immutable_ = false;
};

/// Makes a file refuse to be written while it lives, in the same two ways as LockedFolder.
class LockedFile {
public:
    explicit LockedFile(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFile::ReadOwner);
        if (!refusesWriting()) {
            immutable_ = setImmutableFlag(path_, true);
        }
    }
    ~LockedFile() {
        if (immutable_) {
            setImmutableFlag(path_, false);
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool locked() const { return refusesWriting(); }

private:
    bool refusesWriting() const {
        QFile probe(path_);
        return !probe.open(QIODevice::ReadWrite);  // opens without cutting the file
    }

    QString path_;
    bool immutable_ = false;
};

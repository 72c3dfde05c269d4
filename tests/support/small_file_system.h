#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

/// A file system of its own, a few megabytes of memory, mounted over a new folder while the
/// object lives, where a disk can be filled up for real. Mounting needs root (or the right to
/// mount); mounted() says whether it worked, and a test skips without it.
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes) {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        mounted_ =
            folder_.isValid() && ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(),
                                         "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    /// Fills the file system with one file until no byte more fits, then frees room bytes of
    /// it again: what a nearly full disk leaves a program.
    void fillLeaving(qint64 room) const {
        const QByteArray filler = QFile::encodeName(filePath(QStringLiteral("filler")));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray block(4096, 'f');
        qint64 written = 0;
        ssize_t n = 0;
        while ((n = ::write(fd, block.constData(), static_cast<size_t>(block.size()))) > 0) {
            written += n;
        }
        ::ftruncate(fd, written > room ? written - room : 0);
        ::close(fd);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

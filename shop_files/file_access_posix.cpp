#include "shop_files/file_access.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

FileFault::Kind kindOf(int code) {
    switch (code) {
        case EACCES:
        case EPERM:
        case EROFS:
            return FileFault::Kind::NotAllowed;
        case ENOENT:
        case ENOTDIR:
            return FileFault::Kind::Missing;
        case ELOOP:
            return FileFault::Kind::Unsafe;
        default:
            return FileFault::Kind::Failed;
    }
}

// The system's reason for an error number, in Japanese.
QString systemReason(int code) {
    switch (code) {
        case ENOSPC:
            return u"ディスクの空き容量が足りません"_s;
        case EDQUOT:
            return u"ディスクの使用量が上限 (クォータ) に達しています"_s;
        case EFBIG:
            return u"ファイルが大きすぎます"_s;
        case EROFS:
            return u"読み取り専用のディスクです"_s;
        case EACCES:
        case EPERM:
            return u"書き込む権限がありません"_s;
        case ENOENT:
            return u"ファイルまたはフォルダが見つかりません"_s;
        case ENOTDIR:
            return u"フォルダではありません"_s;
        case EISDIR:
            return u"フォルダです"_s;
        case ELOOP:
            return u"シンボリックリンクです"_s;
        case EIO:
            return u"ディスクの読み書きに失敗しました"_s;
        case ENAMETOOLONG:
            return u"名前が長すぎます"_s;
        case EMFILE:
        case ENFILE:
            return u"開いているファイルが多すぎます"_s;
        case EBUSY:
        case ETXTBSY:
            return u"ファイルが使用中です"_s;
        default:
            return u"システムのエラー %1 (%2)"_s.arg(code).arg(
                QString::fromLocal8Bit(std::strerror(code)));
    }
}

[[noreturn]] void fail(int code) {
    throw FileFault(kindOf(code), systemReason(code));
}

[[noreturn]] void failWithErrno() {
    fail(errno);
}

// Repeats a positioned read or write until size bytes are done; the error number of the
// failure, or EIO for an early end of the file.
template <typename Transfer, typename Byte>
int transferWhole(Transfer transfer, int fd, Byte* data, qsizetype size, off_t from) {
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = transfer(fd, data + done, static_cast<size_t>(size - done),
                                   from + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        if (n == 0) {
            return EIO;
        }
        done += n;
    }
    return 0;
}

QByteArray readWhole(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failWithErrno();
    }
    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    if (const int error = transferWhole(::pread, fd, bytes.data(), bytes.size(), 0)) {
        fail(error);
    }
    return bytes;
}

void writeAt(int fd, const QByteArray& bytes, off_t from) {
    if (const int error = transferWhole(::pwrite, fd, bytes.constData(), bytes.size(), from)) {
        fail(error);
    }
}

off_t sizeOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failWithErrno();
    }
    return status.st_size;
}

void syncFolderOf(const QString& path) {
    const int folder = ::open(encoded(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);  // where the folder cannot be synced the rename is as safe as it gets
        ::close(folder);
    }
}

QString randomPart() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 12; ++i) {
        part += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(62)]);
    }
    return part;
}

// Held by a job's file while it lives; a file whose lock can be taken has no live owner.
bool lockFile(int fd, int how) {
    int result = 0;
    do {
        result = ::flock(fd, how);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// A second descriptor of the file open as fd, for reading: through the process's own view of fd
// where the system has one, or else by name (the caller sees that it is the same file).
int openForReading(int fd, const QString& name) {
    const int own =
        ::open(("/proc/self/fd/" + QByteArray::number(fd)).constData(), O_RDONLY | O_CLOEXEC);
    return own >= 0 ? own : ::open(encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

NewFile::NewFile(const QString& folder, const QString& prefix, const QString& suffix) {
    const QDir dir(folder);
    for (int attempt = 0; fd_ < 0; ++attempt) {
        const QString candidate = dir.filePath(prefix + randomPart() + suffix);
        // 0666: the kernel takes off what the user's umask says.
        const int fd = ::open(encoded(candidate).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST && attempt < 100) {
                continue;
            }
            failWithErrno();
        }
        // The mark of a live job: a lock on a reading descriptor of its own, which stays until
        // the file is in place and whose closing is no write to the file.
        const int lock = openForReading(fd, candidate);
        struct stat written {};
        struct stat locked {};
        // A later run's clean-up may have taken the file for abandoned between its making and
        // the lock, and removed it: another name then.
        const bool held = lock >= 0 && lockFile(lock, LOCK_EX) && ::fstat(fd, &written) == 0 &&
                          ::fstat(lock, &locked) == 0 && written.st_ino == locked.st_ino &&
                          written.st_dev == locked.st_dev && written.st_nlink > 0;
        if (!held) {
            if (lock >= 0) {
                ::close(lock);
            }
            ::close(fd);
            if (attempt < 100) {
                continue;
            }
            fail(EIO);
        }
        fd_ = fd;
        lockFd_ = lock;
        path_ = candidate;
    }
}

NewFile::~NewFile() {
    if (!placed_) {
        ::unlink(encoded(path_).constData());
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
    ::close(lockFd_);
}

QString NewFile::pathForWriter() const {
    const QString own = u"/proc/self/fd/%1"_s.arg(fd_);
    return QFileInfo::exists(own) ? own : path_;
}

void NewFile::write(const QByteArray& bytes) {
    writeAt(fd_, bytes, sizeOf(fd_));
}

void NewFile::copyPermissionsOf(const QString& earlier) {
    struct stat status {};
    if (::lstat(encoded(earlier).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        ::fchmod(fd_, status.st_mode & 07777);
    }
}

void NewFile::sync() {
    if (::fsync(fd_) != 0) {
        failWithErrno();
    }
}

QString NewFile::reasonWritesFail() {
    const off_t end = sizeOf(fd_);
    const QByteArray block(64 * 1024, '\0');
    const int error = transferWhole(::pwrite, fd_, block.constData(), block.size(), end);
    const int synced = error == 0 && ::fsync(fd_) != 0 ? errno : 0;
    ::ftruncate(fd_, end);
    if (error != 0 || synced != 0) {
        return systemReason(error != 0 ? error : synced);
    }
    return {};
}

void NewFile::replace(const QString& target) {
    sync();
    // Closed before it takes the name: a watcher sees the new content arrive once, by the
    // rename.
    ::close(fd_);
    fd_ = -1;
    renameFile(path_, target);
    placed_ = true;
    syncFolderOf(target);
}

QByteArray NewFile::readBack() const {
    return readWhole(fd_);
}

void removeAbandonedFiles(const QString& folder, const QString& prefix, const QString& suffix) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({prefix + u'*' + suffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = encoded(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // Only a plain file of the user's whose lock no live job holds, and still the file of
        // that name when the lock is taken.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            lockFile(fd, LOCK_EX | LOCK_NB) && ::lstat(path.constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlink(path.constData());
        }
        ::close(fd);
    }
}

namespace {

// Why an opened file may not be written in place; nullopt when it may.
std::optional<FileFault> refusalOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return FileFault(kindOf(errno), systemReason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return FileFault(FileFault::Kind::Unsafe, u"通常のファイルではありません"_s);
    }
    if (status.st_uid != ::geteuid()) {
        return FileFault(FileFault::Kind::Unsafe, u"ほかのユーザーのファイルです"_s);
    }
    if (status.st_nlink != 1) {
        return FileFault(FileFault::Kind::Unsafe,
                         u"ほかの名前 (ハードリンク) を持つファイルです"_s);
    }
    return std::nullopt;
}

}  // namespace

OwnFile::OwnFile(const QString& path) {
    // O_NONBLOCK: a named pipe planted under the name must not hold the program up.
    const int fd =
        ::open(encoded(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        failWithErrno();
    }
    if (std::optional<FileFault> refusal = refusalOf(fd)) {
        ::close(fd);
        throw *refusal;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
}

OwnFile::~OwnFile() {
    ::close(fd_);
}

QByteArray OwnFile::identity() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        failWithErrno();
    }
    return QByteArray::number(quint64(status.st_dev)) + ':' +
           QByteArray::number(quint64(status.st_ino));
}

QByteArray OwnFile::readAll() const {
    return readWhole(fd_);
}

void OwnFile::writeFromStart(const QByteArray& bytes) {
    writeAt(fd_, bytes, 0);
}

void OwnFile::cutTo(qsizetype size) {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        failWithErrno();
    }
}

void OwnFile::sync() {
    if (::fsync(fd_) != 0) {
        failWithErrno();
    }
}

void renameFile(const QString& from, const QString& to) {
    if (::rename(encoded(from).constData(), encoded(to).constData()) != 0) {
        failWithErrno();
    }
}

void requirePrivateFolder(const QString& folder) {
    const QByteArray path = encoded(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        failWithErrno();
    }
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        failWithErrno();
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        throw FileFault(FileFault::Kind::Unsafe,
                        u"ユーザー本人だけが書き込めるフォルダではありません"_s);
    }
}

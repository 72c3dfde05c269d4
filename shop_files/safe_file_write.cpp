#include "shop_files/safe_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "platform/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Owns an open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// Repeats a positioned read or write (pread, pwrite) from the start of the file until size
// bytes are done; false on an error or an early end of the file.
template <typename Transfer, typename Byte>
bool transferWhole(Transfer transfer, int fd, Byte* data, qsizetype size) {
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n =
            transfer(fd, data + done, static_cast<size_t>(size - done), static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

bool readWhole(int fd, QByteArray& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return false;
    }
    bytes.resize(static_cast<qsizetype>(status.st_size));
    return transferWhole(::pread, fd, bytes.data(), bytes.size());
}

// The new bytes over the old ones, then the file cut to their length, then on disk.
bool overwrite(int fd, const QByteArray& bytes) {
    return transferWhole(::pwrite, fd, bytes.constData(), bytes.size()) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// For a folder that takes no new file: the file keeps its place, owner and permissions.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    QByteArray earlier;
    // Without the old bytes in hand a failed write could not be undone: nothing is written.
    if (file.get() < 0 || !readWhole(file.get(), earlier)) {
        throw AppError(cannotWriteMessage(path));
    }
    if (overwrite(file.get(), bytes)) {
        return;
    }
    if (!overwrite(file.get(), earlier)) {
        throw AppError(u"%1 に書き込めず、元の内容に戻せませんでした"_s.arg(path));
    }
    throw AppError(cannotWriteMessage(path));
}

}  // namespace

void writeFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write is seen here: a buffered one can fail while committing
    // and still be renamed over the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The folder refuses the temporary file.
        if (file.error() == QFileDevice::OpenError && QFile::exists(path)) {
            writeInPlace(path, bytes);
            return;
        }
        throw AppError(cannotWriteMessage(path));
    }
    if (file.write(bytes) != bytes.size()) {
        throw AppError(cannotWriteMessage(path));  // the temporary file goes with the object
    }
    if (!file.commit()) {
        // The temporary file was made but may not replace the file (a folder where only the
        // owner of a file may replace it).
        if (file.error() == QFileDevice::RenameError) {
            writeInPlace(path, bytes);
            return;
        }
        throw AppError(cannotWriteMessage(path));
    }
}

QString cannotWriteMessage(const QString& path) {
    return u"%1 に書き込めません"_s.arg(path);
}

#include "shop_files/in_place_write.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

#include "shop_files/file_access.h"
#include "shop_files/safe_file_write.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 kKeptCopyFormat = 0x52495631;  // "RIV1"
const QString kKeptCopyPrefix = u".kept_"_s;
const QString kKeptCopySuffix = u".inplace"_s;
// Fixed, so that a later Qt at the next start reads what this one kept.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

QByteArray digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// What is kept while a file is written in place: enough to know the file again, to put its old
// content back, and to see whether the new content already got there whole.
struct KeptCopy {
    QString path;
    QByteArray identity;
    QByteArray earlier;
    QByteArray newDigest;
    qint64 newSize = 0;
};

QByteArray encode(const KeptCopy& kept) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kKeptCopyFormat << kept.path << kept.identity << kept.earlier << kept.newDigest
        << kept.newSize;
    // A copy cut short by a stop while it was written is known by its digest.
    return body + digest(body);
}

std::optional<KeptCopy> decode(const QByteArray& bytes) {
    constexpr qsizetype kDigestSize = 32;
    if (bytes.size() < kDigestSize) {
        return std::nullopt;
    }
    const QByteArray body = bytes.first(bytes.size() - kDigestSize);
    if (digest(body) != bytes.last(kDigestSize)) {
        return std::nullopt;
    }
    QDataStream in(body);
    in.setVersion(kStreamVersion);
    quint32 format = 0;
    KeptCopy kept;
    in >> format >> kept.path >> kept.identity >> kept.earlier >> kept.newDigest >> kept.newSize;
    if (format != kKeptCopyFormat || in.status() != QDataStream::Ok) {
        return std::nullopt;
    }
    return kept;
}

QString keptCopyPath(const QString& path) {
    const QByteArray name = digest(QFileInfo(path).absoluteFilePath().toUtf8()).toHex().first(32);
    return QDir(interruptedWritesFolder()).filePath(QString::fromLatin1(name) + kKeptCopySuffix);
}

// Brings the file a kept copy was made for back to its whole old content, unless it holds the
// whole new one; the copy goes once nothing needs it. A file that was replaced since, has gone,
// or may no longer be written here needs nothing.
void settle(const QString& keptPath) {
    QFile file(keptPath);
    std::optional<KeptCopy> kept;
    if (file.open(QIODevice::ReadOnly)) {
        kept = decode(file.readAll());
    }
    if (kept) {
        try {
            OwnFile target(kept->path);
            if (target.identity() == kept->identity) {
                const QByteArray now = target.readAll();
                const bool whole = now == kept->earlier ||
                                   (now.size() == kept->newSize && digest(now) == kept->newDigest);
                if (!whole) {
                    target.writeFromStart(kept->earlier);
                    target.cutTo(kept->earlier.size());
                    target.sync();
                }
            }
        } catch (const FileFault& fault) {
            // Not writable now: kept for the next start. A file that has gone, or is no longer
            // one of the user's own to write in place, needs nothing.
            if (fault.kind() == FileFault::Kind::NotAllowed ||
                fault.kind() == FileFault::Kind::Failed) {
                return;
            }
        }
    }
    QFile::remove(keptPath);
}

}  // namespace

QString interruptedWritesFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(u"interrupted_writes"_s);
}

InPlaceWrite::InPlaceWrite(const QString& path, QByteArray bytes)
    : path_(path), bytes_(std::move(bytes)), keptCopy_(keptCopyPath(path)) {
    if (QFileInfo::exists(keptCopy_)) {
        settle(keptCopy_);
    }
    file_ = std::make_unique<OwnFile>(path_);
    earlier_ = file_->readAll();
}

InPlaceWrite::~InPlaceWrite() = default;

void InPlaceWrite::keepEarlier() {
    const QString folder = interruptedWritesFolder();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    requirePrivateFolder(folder);
    NewFile copy(folder, kKeptCopyPrefix, kKeptCopySuffix);
    copy.write(encode({path_, file_->identity(), earlier_, digest(bytes_), bytes_.size()}));
    copy.replace(keptCopy_);
}

void InPlaceWrite::writeNew() {
    file_->writeFromStart(bytes_);
}

void InPlaceWrite::cut() {
    file_->cutTo(bytes_.size());
}

void InPlaceWrite::sync() {
    file_->sync();
}

void InPlaceWrite::finish() {
    QFile::remove(keptCopy_);
}

void InPlaceWrite::undo() {
    file_->writeFromStart(earlier_);
    file_->cutTo(earlier_.size());
    file_->sync();
    finish();
}

void writeInPlace(const QString& path, const QByteArray& bytes) {
    std::unique_ptr<InPlaceWrite> write;
    try {
        write = std::make_unique<InPlaceWrite>(path, bytes);
    } catch (const FileFault& fault) {
        throw AppError(cannotWriteMessage(path, fault.reason()));
    }
    try {
        write->keepEarlier();
    } catch (const FileFault& fault) {
        // Without the copy a stop in the middle could leave a mixed file: nothing is written.
        throw AppError(cannotWriteMessage(
            path, u"元の内容の控えを %1 に作れません (%2)"_s.arg(
                      QDir::toNativeSeparators(interruptedWritesFolder()), fault.reason())));
    }
    try {
        write->writeNew();
        write->cut();
        write->sync();
    } catch (const FileFault& fault) {
        try {
            write->undo();
        } catch (const FileFault&) {
            // The kept copy stays: the next start puts the old content back.
            throw AppError(
                u"%1 に書き込めず、元の内容に戻せませんでした (%2)。次の起動で元に戻します"_s.arg(
                    QDir::toNativeSeparators(path), fault.reason()));
        }
        throw AppError(cannotWriteMessage(path, fault.reason()));
    }
    write->finish();
}

void restoreInterruptedWrites() {
    const QDir folder(interruptedWritesFolder());
    // A copy that a stop interrupted while it was made was never used.
    removeAbandonedFiles(folder.path(), kKeptCopyPrefix, kKeptCopySuffix);
    for (const QString& name : folder.entryList({u"*"_s + kKeptCopySuffix}, QDir::Files)) {
        settle(folder.filePath(name));
    }
}

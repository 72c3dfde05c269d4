#include "shop_files/safe_file_write.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "shop_files/file_access.h"
#include "shop_files/in_place_write.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder refuses new files or renames over this name, but may let the file be written.
bool refusedByFolder(const FileFault& fault) {
    return fault.kind() == FileFault::Kind::NotAllowed;
}

bool isThere(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

void writeFileSafely(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QString newPrefix = u"."_s + info.fileName() + u"."_s;
    const QString newSuffix = u".new"_s;
    std::unique_ptr<NewFile> file;
    try {
        file = std::make_unique<NewFile>(info.absolutePath(), newPrefix, newSuffix);
    } catch (const FileFault& fault) {
        if (refusedByFolder(fault) && isThere(path)) {
            writeInPlace(path, bytes);
            return;
        }
        throw AppError(cannotWriteMessage(path, fault.reason()));
    }
    try {
        file->copyPermissionsOf(path);
        file->write(bytes);
        file->replace(path);
    } catch (const FileFault& fault) {
        // Only the owner of a file may replace it in a sticky folder.
        if (refusedByFolder(fault) && isThere(path)) {
            file.reset();
            writeInPlace(path, bytes);
            return;
        }
        throw AppError(cannotWriteMessage(path, fault.reason()));
    }
    // New files of earlier saves of this name that were killed before their rename.
    removeAbandonedFiles(info.absolutePath(), newPrefix, newSuffix);
}

QString cannotWriteMessage(const QString& path, const QString& reason) {
    const QString shown = QDir::toNativeSeparators(path);
    return reason.isEmpty() ? u"%1 に書き込めません"_s.arg(shown)
                            : u"%1 に書き込めません: %2"_s.arg(shown, reason);
}

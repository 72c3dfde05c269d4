#include "platform/atomic_file.h"

#include <QSaveFile>

#include "platform/app_error.h"

using namespace Qt::Literals::StringLiterals;

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write is seen here: a buffered one can fail while committing
    // and still be renamed over the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        throw AppError(cannotWriteMessage(path));
    }
}

QString cannotWriteMessage(const QString& path) {
    return u"%1 に書き込めません"_s.arg(path);
}

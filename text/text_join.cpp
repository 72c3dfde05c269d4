#include "text/text_join.h"

QStringList nonEmptyParts(const QStringList& parts) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            present.append(part);
        }
    }
    return present;
}

QString joinedNonEmpty(const QStringList& parts, QStringView separator) {
    return nonEmptyParts(parts).join(separator);
}

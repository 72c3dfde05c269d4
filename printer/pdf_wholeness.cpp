#include "printer/pdf_wholeness.h"

#include <QByteArrayView>
#include <optional>

namespace {

// The whole number of digits at from, skipping blanks before it; nullopt when there is none.
std::optional<qint64> numberAt(QByteArrayView bytes, qsizetype& from) {
    while (from < bytes.size() &&
           (bytes[from] == ' ' || bytes[from] == '\r' || bytes[from] == '\n')) {
        ++from;
    }
    const qsizetype start = from;
    qint64 value = 0;
    while (from < bytes.size() && bytes[from] >= '0' && bytes[from] <= '9' && from - start < 18) {
        value = value * 10 + (bytes[from] - '0');
        ++from;
    }
    return from > start ? std::optional<qint64>(value) : std::nullopt;
}

// Whether the object numbered number begins at offset ("<number> <generation> obj").
bool objectBeginsAt(QByteArrayView bytes, qint64 offset, qint64 number) {
    qsizetype at = static_cast<qsizetype>(offset);
    if (offset < 0 || offset >= bytes.size() || numberAt(bytes, at) != number ||
        !numberAt(bytes, at)) {
        return false;
    }
    return bytes.sliced(at).startsWith(" obj");
}

}  // namespace

bool isWholePdf(const QByteArray& bytes) {
    const QByteArrayView file(bytes);
    if (!file.startsWith("%PDF-") || !file.trimmed().endsWith("%%EOF")) {
        return false;
    }
    const qsizetype startxref = file.lastIndexOf("startxref");
    if (startxref < 0) {
        return false;
    }
    qsizetype at = startxref + qsizetype(sizeof "startxref") - 1;
    const std::optional<qint64> table = numberAt(file, at);
    if (!table || *table >= file.size() || !file.sliced(*table).startsWith("xref")) {
        return false;
    }
    at = static_cast<qsizetype>(*table) + 4;
    // One section from object 0, as Qt writes it; entries of 20 bytes: offset, generation, n/f.
    const std::optional<qint64> first = numberAt(file, at);
    const std::optional<qint64> count = numberAt(file, at);
    if (first != 0 || !count || *count < 1) {
        return false;
    }
    while (at < file.size() && (file[at] == ' ' || file[at] == '\r' || file[at] == '\n')) {
        ++at;
    }
    constexpr qsizetype kEntrySize = 20;
    if (at + *count * kEntrySize > startxref) {
        return false;
    }
    for (qint64 number = 0; number < *count; ++number) {
        const QByteArrayView entry = file.sliced(at + number * kEntrySize, kEntrySize);
        if (entry[17] == 'n') {
            qsizetype digits = 0;
            const std::optional<qint64> offset = numberAt(entry, digits);
            if (!offset || !objectBeginsAt(file, *offset, number)) {
                return false;
            }
        } else if (entry[17] != 'f') {
            return false;
        }
    }
    return true;
}

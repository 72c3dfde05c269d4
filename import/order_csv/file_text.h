#pragma once

#include <QByteArrayView>
#include <QString>

/// The text of an order file and the encoding it was found to be in.
struct FileText {
    QString text;
    /// The encoding's name as the operator knows it: "UTF-8", "UTF-8 (BOM)", "UTF-16" or
    /// "Shift_JIS (CP932)".
    QString encoding;
};

/// Decodes an order file: UTF-8 with or without a byte-order mark, UTF-16 with one, else code
/// page 932. Throws OrderFileError when the bytes are no text at all (a spreadsheet, an archive,
/// control bytes) or fit neither UTF-8 nor code page 932, naming the line of the first bad byte.
FileText decodeOrderFile(QByteArrayView bytes, const QString& fileName);

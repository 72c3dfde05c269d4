#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// Encodes text in code page 932, the Windows form of Shift_JIS that the shop's files use.
/// Each code point the code page cannot hold becomes one "?" (a surrogate pair is one code
/// point). Windows' best-fit mappings apply: "〜" and "～" both become 81 60.
QByteArray toCp932(QStringView text);

/// Decodes code page 932. A byte that starts no valid character becomes U+FFFD and decoding
/// goes on with the byte after it. The single byte 0x5C becomes the yen sign U+00A5, as
/// Japanese Windows shows it (toCp932 turns it back into 0x5C).
QString fromCp932(QByteArrayView bytes);

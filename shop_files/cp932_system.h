#pragma once

// The system's own conversion of code page 932, one implementation a system: glibc's iconv on
// Linux (cp932_iconv.cpp), MultiByteToWideChar and WideCharToMultiByte on Windows
// (cp932_windows.cpp). cp932.h's rules above them are written once.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cp932_system {

/// Appends the bytes of one code point above U+007F and returns true, or returns false and
/// appends nothing when code page 932 cannot hold it. Best-fit characters take their Windows
/// bytes.
bool appendEncoded(char32_t codePoint, QByteArray& bytes);

/// Decodes bytes as they are, 0x5C as U+005C. A byte that starts no valid character becomes
/// U+FFFD and decoding goes on with the byte after it.
QString decode(QByteArrayView bytes);

}  // namespace cp932_system

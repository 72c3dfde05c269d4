#include "shop_files/cp932_system.h"

#include <windows.h>

// Windows' code page 932 differs from glibc's CP932 in a few places, which are brought in line
// here so that a file reads and writes alike on both systems:
// - WideCharToMultiByte's own best fit maps far more than the file formats allow (é to "e",
//   © to "c", ...). It runs with WC_NO_BEST_FIT_CHARS, and the best fits glibc also makes are
//   listed below.
// - Windows gives the single bytes 0x80, 0xA0 and 0xFD to 0xFF the code points U+0080 and
//   U+F8F0 to U+F8F3 (Wine decodes only 0x80, Windows all of them); glibc holds none of them.
//   They stand for no character in a shop's file, so they count as invalid here too.
// Every other character and every two-byte sequence converts alike.

namespace {

constexpr UINT kCodePage = 932;
constexpr wchar_t kReplacement = L'\xFFFD';

struct BestFit {
    char32_t codePoint;
    const char* bytes;
};

// The characters without a place of their own that still become the look-alike the code page
// has: the JIS wave dash the full-width tilde, the minus sign the full-width hyphen-minus, and
// so on.
constexpr BestFit kBestFits[] = {
    {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00A5, "\x5C"},
    {0x00AC, "\x81\xCA"}, {0x2014, "\x81\x5C"}, {0x2016, "\x81\x61"},
    {0x203E, "\x7E"},     {0x2212, "\x81\x7C"}, {0x301C, "\x81\x60"},
};

bool heldOnlyByWindows(char32_t codePoint) {
    return codePoint == 0x0080 || (codePoint >= 0xF8F0 && codePoint <= 0xF8F3);
}

bool isLeadByte(char byte) {
    return IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(byte)) != 0;
}

bool holdsOnlyWindowsCharacters(QStringView text) {
    for (const QChar unit : text) {
        if (heldOnlyByWindows(unit.unicode())) {
            return true;
        }
    }
    return false;
}

// The one character of a valid sequence, or 0 when it is not one.
int decodeSequence(const char* bytes, int length, wchar_t* out) {
    const int characters =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, length, out, 1);
    return characters == 1 && !heldOnlyByWindows(out[0]) ? 1 : 0;
}

}  // namespace

namespace cp932_system {

bool appendEncoded(char32_t codePoint, QByteArray& bytes) {
    for (const BestFit& fit : kBestFits) {
        if (fit.codePoint == codePoint) {
            bytes.append(fit.bytes);
            return true;
        }
    }
    if (heldOnlyByWindows(codePoint)) {
        return false;
    }
    wchar_t units[2];
    int unitCount = 1;
    if (codePoint > 0xFFFF) {
        units[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        unitCount = 2;
    } else {
        units[0] = static_cast<wchar_t>(codePoint);
    }
    char encoded[8];
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, units, unitCount,
                                           encoded, sizeof encoded, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) {
        return false;
    }
    bytes.append(encoded, length);
    return true;
}

QString decode(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    // Most files are valid throughout: one call converts them.
    const int size = static_cast<int>(bytes.size());
    // A sequence gives at most one UTF-16 code unit.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* const out = reinterpret_cast<wchar_t*>(text.data());
    int produced =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, out, size);
    if (produced > 0 && !holdsOnlyWindowsCharacters(QStringView(text).left(produced))) {
        text.truncate(produced);
        return text;
    }
    // Otherwise one sequence at a time, so that only an invalid one is lost.
    produced = 0;
    for (int at = 0; at < size;) {
        const int length = isLeadByte(bytes[at]) && at + 1 < size ? 2 : 1;
        const int characters = decodeSequence(bytes.data() + at, length, out + produced);
        if (characters > 0) {
            produced += characters;
            at += length;
        } else {
            out[produced++] = kReplacement;
            ++at;
        }
    }
    text.truncate(produced);
    return text;
}

}  // namespace cp932_system

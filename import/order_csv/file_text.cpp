#include "import/order_csv/file_text.h"

#include <QStringDecoder>
#include <array>

#include "import/order_file_error.h"
#include "shop_files/cp932.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = OrderFileError::Kind;

// The view leaves out the literal's closing zero, so size() is the three bytes to skip.
constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";
constexpr QByteArrayView kUtf16LeBom = "\xFF\xFE";
constexpr QByteArrayView kUtf16BeBom = "\xFE\xFF";

// What a spreadsheet or another document starts with; a shop saves one by mistake.
struct Signature {
    QByteArrayView magic;
    QStringView problem;
};
const std::array<Signature, 3> kSignatures{{
    {"PK\x03\x04", u"Excel などのファイルで、CSV ではありません。CSV 形式で保存し直してください"},
    {"\xD0\xCF\x11\xE0",
     u"Excel などのファイルで、CSV ではありません。CSV 形式で保存し直してください"},
    {"%PDF", u"PDF ファイルで、CSV ではありません"},
}};

// The offset of the first byte that starts no well-formed UTF-8 sequence; -1 when all are.
qsizetype firstInvalidUtf8(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // low and high bound the second byte, whose range depends on the lead byte; later bytes
        // may be anything from 80 to BF.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
            high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be an overlong form, and after F4 one above 8F
            // would exceed U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // 80 to C1 and F5 to FF cannot start a sequence. The CP932 bytes 82 A0 (あ) therefore
            // fail at offset 0.
            return i;
        }
        // A sequence cut off by the end of the data is invalid, and this test also keeps the loop
        // below within bounds.
        if (i + length > size) {
            return i;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            const unsigned char from = k == 1 ? low : 0x80;
            const unsigned char to = k == 1 ? high : 0xBF;
            if (next < from || next > to) {
                // Reports the start of the sequence, not the byte that broke it.
                return i;
            }
        }
        i += length;
    }
    return -1;
}

// Counts the LFs before position, so CR LF counts once and the first line is 1.
int lineAt(QStringView text, qsizetype position) {
    return 1 + static_cast<int>(text.first(position).count(u'\n'));
}

// Tabs, line ends and form feeds stand in text; other control characters mean binary data.
void requireText(const FileText& decoded, const QString& fileName) {
    const QString& text = decoded.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // ASCII text in UTF-16 without a byte-order mark is caught here: its zero bytes are valid
        // UTF-8 and decode to U+0000.
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') {
            throw OrderFileError(Kind::NotText,
                                 orderFileMessage(fileName, lineAt(text, i),
                                                  u"制御文字があります。テキストの CSV ファイル"
                                                  u"ではないようです"_s));
        }
    }
}

FileText decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding) {
    // The whole text is decoded in one call, so no state is kept for a following piece. Both
    // callers have matched a two-byte mark, which sliced(2) drops.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return {decoder.decode(bytes.sliced(2)), u"UTF-16"_s};
}

}  // namespace

FileText decodeOrderFile(QByteArrayView bytes, const QString& fileName) {
    for (const Signature& signature : kSignatures) {
        if (bytes.startsWith(signature.magic)) {
            // The fault concerns the whole file, so no line is counted and 0 is passed.
            throw OrderFileError(Kind::NotText,
                                 orderFileMessage(fileName, 0, signature.problem.toString()));
        }
    }
    FileText decoded;
    if (bytes.startsWith(kUtf16LeBom)) {
        decoded = decodeUtf16(bytes, QStringDecoder::Utf16LE);
    } else if (bytes.startsWith(kUtf16BeBom)) {
        decoded = decodeUtf16(bytes, QStringDecoder::Utf16BE);
    } else {
        const bool bom = bytes.startsWith(kUtf8Bom);
        const QByteArrayView body = bom ? bytes.sliced(kUtf8Bom.size()) : bytes;
        const qsizetype invalid = firstInvalidUtf8(body);
        // Plain ASCII and an empty file also end up here and are labelled UTF-8.
        if (invalid < 0) {
            decoded = {QString::fromUtf8(body), bom ? u"UTF-8 (BOM)"_s : u"UTF-8"_s};
        } else if (bom) {
            // Declared UTF-8, yet broken: guessing another encoding would only garble it.
            const int line = 1 + static_cast<int>(body.first(invalid).count('\n'));
            throw OrderFileError(
                Kind::NotText,
                orderFileMessage(fileName, line, u"UTF-8 として読めない文字があります"_s));
        } else {
            decoded = {fromCp932(body), u"Shift_JIS (CP932)"_s};
            // A replacement character in the result means that CP932 does not fit either; the
            // first one gives the line for the message.
            const qsizetype bad = decoded.text.indexOf(QChar(QChar::ReplacementCharacter));
            if (bad >= 0) {
                throw OrderFileError(
                    Kind::NotText,
                    orderFileMessage(fileName, lineAt(decoded.text, bad),
                                     u"文字コードを判別できません (UTF-8 でも Shift_JIS でも"
                                     u"ありません)"_s));
            }
        }
    }
    // Runs after every decoding, since binary data can decode without a fault.
    requireText(decoded, fileName);
    return decoded;
}

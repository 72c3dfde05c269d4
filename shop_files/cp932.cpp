#include "shop_files/cp932.h"

#include <QList>

#include "shop_files/cp932_system.h"

namespace {

constexpr char kUnmappable = '?';

}  // namespace

QByteArray toCp932(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const char32_t codePoint : text.toUcs4()) {
        if (codePoint < 0x80) {
            bytes.append(static_cast<char>(codePoint));
        } else if (!cp932_system::appendEncoded(codePoint, bytes)) {
            bytes.append(kUnmappable);
        }
    }
    return bytes;
}

QString fromCp932(QByteArrayView bytes) {
    QString text = cp932_system::decode(bytes);
    // A lone 0x5C is the yen sign wherever Japanese Windows shows these files; the fonts here
    // would draw U+005C as a backslash, so a "¥" typed and saved would come back as "\".
    // Encoding U+00A5 gives 0x5C again, so the bytes of a file survive unchanged.
    text.replace(u'\\', QChar(0x00A5));
    return text;
}

/*
 * Decodes the bytes once, then chooses the reader by the first character that is not white space:
 * "{" leads to the JSON Lines reader, anything else, text without such a character included, to
 * the CSV reader.
 */
#include "import/order_file.h"

#include "import/order_csv/file_text.h"
#include "import/order_csv/order_csv.h"
#include "import/order_json_lines.h"

namespace {

// JSON Lines start with an object; a CSV export starts with its headers.
bool looksLikeJsonLines(const QString& text) {
    for (const QChar c : text) {
        if (!c.isSpace()) {
            return c == u'{';
        }
    }
    return false;
}

}  // namespace

OrderFile readOrderFile(QByteArrayView bytes, const QString& fileName,
                        const std::vector<ColumnMapping>& mappings) {
    const FileText decoded = decodeOrderFile(bytes, fileName);
    if (looksLikeJsonLines(decoded.text)) {
        OrderFile file = readOrderJsonLines(decoded.text, fileName);
        // The JSON Lines reader gets only decoded text, so the encoding is filled in here.
        file.encoding = decoded.encoding;
        return file;
    }
    return readOrderCsv(decoded, fileName, mappings);
}

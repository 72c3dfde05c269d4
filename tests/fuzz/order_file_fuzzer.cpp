// Arbitrary bytes as an order file and as a mapping file: nothing may crash, a file either
// fails with its error or gives orders whose every field is one line and whose item lines fit
// the window's fields, and every skipped row and note names a line of the file.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "import/order_csv/column_mapping.h"
#include "import/order_file.h"
#include "import/order_file_error.h"

namespace {

// As many characters as the window's item fields take.
constexpr qsizetype kItemLength = 30;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool oneLine(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = static_cast<int>(bytes.count('\n') + bytes.count('\r') + 1);

    std::vector<ColumnMapping> mappings;
    try {
        mappings = parseColumnMappings(bytes, QStringLiteral("m"));
        require(parseColumnMappings(formatColumnMappings(mappings), QStringLiteral("m")) ==
                mappings);
    } catch (const OrderFileError& error) {
        require(!error.message().isEmpty());
    }

    for (const std::vector<ColumnMapping>& given : {std::vector<ColumnMapping>{}, mappings}) {
        try {
            const OrderFile file = readOrderFile(bytes, QStringLiteral("f"), given);
            require(file.orders.size() == file.orderLines.size());
            for (const Order& order : file.orders) {
                const Destination& d = order.destination;
                for (const QString* field : {&d.zip, &d.add1, &d.add2, &d.name, &d.tel}) {
                    require(oneLine(*field));
                }
                require(!d.add1.isEmpty() && !d.name.isEmpty());
                for (const QString& item : order.items) {
                    require(oneLine(item));
                    require(file.format == QStringLiteral("JSON Lines") ||
                            item.size() <= kItemLength);
                }
            }
            for (const int line : file.orderLines) {
                require(line >= 1 && line <= lines);
            }
            for (const SkippedRow& row : file.skipped) {
                require(row.line >= 1 && row.line <= lines && !row.reason.isEmpty());
            }
            for (const OrderNote& note : file.notes) {
                require(note.order >= 0 && note.order < static_cast<int>(file.orders.size()));
            }
        } catch (const OrderFileError& error) {
            require(!error.message().isEmpty());
        }
    }
    return 0;
}

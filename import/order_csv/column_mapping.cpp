#include "import/order_csv/column_mapping.h"

#include <QString>
#include <array>

#include "import/order_csv/csv_records.h"
#include "import/order_file_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum MappedField;
using Kind = OrderFileError::Kind;

struct FieldKey {
    MappedField field;
    QStringView key;
};
const std::array<FieldKey, 13> kKeys{{
    {OrderNumber, u"order"},
    {PostalCode, u"zip"},
    {Address, u"address"},
    {Address2, u"address2"},
    {Name, u"name"},
    {Telephone, u"tel"},
    {Company, u"company"},
    {Item, u"item"},
    {Quantity, u"quantity"},
    {UnitPrice, u"price"},
    {Amount, u"amount"},
    {Shipping, u"shipping"},
    {Rate, u"rate"},
}};

constexpr QStringView kSectionLine = u"[mapping]";
constexpr QStringView kHeadersKey = u"headers";

QStringView keyOf(MappedField field) {
    for (const FieldKey& k : kKeys) {
        if (k.field == field) {
            return k.key;
        }
    }
    return {};
}

// Leaves field untouched when it returns false, so the caller must not read it then.
bool fieldOf(QStringView key, MappedField& field) {
    for (const FieldKey& k : kKeys) {
        if (key.compare(k.key, Qt::CaseInsensitive) == 0) {
            field = k.field;
            return true;
        }
    }
    return false;
}

bool hasField(const ColumnMapping& mapping, MappedField field) {
    for (const auto& [mapped, header] : mapping.columns) {
        if (mapped == field) {
            return true;
        }
    }
    return false;
}

class MappingReader {
public:
    explicit MappingReader(const QString& fileName) : fileName_(fileName) {}

    std::vector<ColumnMapping> read(QString text) {
        // A byte order mark left in front would keep the first line from being recognised as a
        // section, key or comment.
        if (text.startsWith(QChar(QChar::ByteOrderMark))) {
            text.remove(0, 1);
        }
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Blank and comment lines count too, so the number in a message matches the line in
            // the text. Trimming also removes the carriage return of a CRLF line end.
            line_ = static_cast<int>(i + 1);
            readLine(lines.at(i).trimmed());
        }
        // No section line follows the last mapping, so it has to be closed here.
        finishMapping();
        // Reached when the text holds nothing but blank and comment lines; a section line alone
        // already fails in finishMapping.
        if (mappings_.empty()) {
            throw error(0, u"列の対応がひとつもありません"_s);
        }
        return std::move(mappings_);
    }

private:
    void readLine(const QString& line) {
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) {
            return;
        }
        if (line.compare(kSectionLine, Qt::CaseInsensitive) == 0) {
            finishMapping();
            open_ = true;
            return;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            throw error(line_, u"「キー=見出し」の形ではありません: %1"_s.arg(quotedValue(line)));
        }
        const QString key = line.first(equals).trimmed();
        const QString value = line.sliced(equals + 1).trimmed();
        if (value.isEmpty()) {
            throw error(line_, u"%1 の見出しが空です"_s.arg(quotedValue(key)));
        }
        open_ = true;
        if (key.compare(kHeadersKey, Qt::CaseInsensitive) == 0) {
            readHeaders(value);
            return;
        }
        MappedField field;
        if (!fieldOf(key, field)) {
            throw error(line_, u"知らないキーです: %1"_s.arg(quotedValue(key)));
        }
        current_.columns.emplace_back(field, value);
    }

    void readHeaders(const QString& value) {
        try {
            // Read by CSV rules, so that a quoted heading containing a comma stays in one piece. A
            // quote error is reported with the line of the mapping text.
            const std::vector<CsvRecord> records = splitCsvRecords(value, u',');
            if (records.size() == 1) {
                for (const QString& header : records.front().fields) {
                    current_.headers.append(header.trimmed());
                }
            }
        } catch (const CsvQuoteError& quote) {
            throw error(line_, quote.problem);
        }
    }

    void finishMapping() {
        if (!open_) {
            return;
        }
        // Either address key is enough, but the name is required. The line reported is the one
        // that closed the mapping, not the one that opened it.
        if (!(hasField(current_, Address) || hasField(current_, Address2)) ||
            !hasField(current_, Name)) {
            throw error(line_, u"対応表に住所 (address) と氏名 (name) の列が必要です"_s);
        }
        mappings_.push_back(std::move(current_));
        // The moved-from mapping is reset so that the next section starts with no columns or
        // headings.
        current_ = {};
        open_ = false;
    }

    OrderFileError error(int line, const QString& problem) const {
        return OrderFileError(Kind::Mapping, orderFileMessage(fileName_, line, problem));
    }

    const QString& fileName_;
    int line_ = 0;
    bool open_ = false;
    ColumnMapping current_;
    std::vector<ColumnMapping> mappings_;
};

// Keeps empty texts too, so that an index into the result is also the column index in the file.
QStringList trimmedAll(const QStringList& texts) {
    QStringList trimmed;
    for (const QString& text : texts) {
        trimmed.append(text.trimmed());
    }
    return trimmed;
}

}  // namespace

std::vector<ColumnMapping> parseColumnMappings(QByteArrayView bytes, const QString& fileName) {
    return MappingReader(fileName).read(QString::fromUtf8(bytes));
}

QByteArray formatColumnMappings(const std::vector<ColumnMapping>& mappings) {
    QString text;
    for (const ColumnMapping& mapping : mappings) {
        text += kSectionLine.toString() + u'\n';
        // Without headings the line is left out, since the reader refuses an empty value; the
        // mapping then reads back as one for any file.
        if (!mapping.headers.isEmpty()) {
            text += kHeadersKey.toString() + u'=' + joinCsvRecord(mapping.headers, u',') + u'\n';
        }
        for (const auto& [field, header] : mapping.columns) {
            text += keyOf(field).toString() + u'=' + header + u'\n';
        }
    }
    return text.toUtf8();
}

// The result points into mappings and holds only as long as that vector is unchanged; it is null
// when nothing suits. Headings must agree in number, order and case, blanks around the file's own
// aside.
const ColumnMapping* mappingFor(const std::vector<ColumnMapping>& mappings,
                                const QStringList& headers) {
    const QStringList wanted = trimmedAll(headers);
    const ColumnMapping* forAnyFile = nullptr;
    for (const ColumnMapping& mapping : mappings) {
        if (mapping.headers == wanted) {
            return &mapping;
        }
        // Only remembered, because an exact match further down still wins; among several mappings
        // without headings the first is used.
        if (mapping.headers.isEmpty() && forAnyFile == nullptr) {
            forAnyFile = &mapping;
        }
    }
    return forAnyFile;
}

ColumnPlan planFromMapping(const ColumnMapping& mapping, const QStringList& headers,
                           const QString& fileName, int headerLine) {
    const QStringList trimmed = trimmedAll(headers);
    ColumnPlan plan;
    DestinationColumns destination;
    for (const auto& [field, header] : mapping.columns) {
        const int column = static_cast<int>(trimmed.indexOf(header.trimmed()));
        if (column < 0) {
            throw OrderFileError(
                Kind::Mapping,
                orderFileMessage(
                    fileName, headerLine,
                    u"対応表の見出し「%1」がこのファイルにありません"_s.arg(quotedValue(header))),
                headers);
        }
        switch (field) {
            case OrderNumber:
                plan.orderNumber = column;
                break;
            case PostalCode:
                destination.postalCode.push_back(column);
                break;
            case Address:
                destination.address1.push_back(column);
                break;
            case Address2:
                destination.address2.push_back(column);
                break;
            case Name:
                destination.name.push_back(column);
                break;
            case Telephone:
                destination.telephone.push_back(column);
                break;
            case Company:
                destination.company.push_back(column);
                break;
            case Item:
                plan.items.push_back(column);
                break;
            case Quantity:
                plan.quantity = column;
                break;
            case UnitPrice:
                plan.unitPrice = column;
                break;
            case Amount:
                plan.subtotal = column;
                break;
            case Shipping:
                plan.shipping = column;
                break;
            case Rate:
                plan.taxRate = column;
                break;
        }
    }
    plan.destinations.push_back(destination);
    return plan;
}

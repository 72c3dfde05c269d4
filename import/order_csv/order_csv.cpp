#include "import/order_csv/order_csv.h"

#include <algorithm>

#include "import/order_csv/column_mapping.h"
#include "import/order_csv/column_plan.h"
#include "import/order_csv/csv_records.h"
#include "import/order_csv/order_rows.h"
#include "import/order_file_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = OrderFileError::Kind;

// Rows shown beside the headers when a mapping is to be made.
constexpr std::size_t kSampleRows = 5;

QStringList trimmedHeaders(const QStringList& fields) {
    QStringList headers;
    for (const QString& field : fields) {
        QString header = field.trimmed();
        if (header.startsWith(QChar(QChar::ByteOrderMark))) {
            header.remove(0, 1);
        }
        headers.append(header);
    }
    return headers;
}

ColumnPlan planFor(const QStringList& headers, const CsvRecord& headerRecord,
                   const std::vector<CsvRecord>& records, const QString& fileName,
                   const std::vector<ColumnMapping>& mappings) {
    if (const ColumnMapping* mapping = mappingFor(mappings, headers)) {
        return planFromMapping(*mapping, headers, fileName, headerRecord.line);
    }
    std::vector<QStringList> firstRows;
    for (std::size_t i = 1; i < records.size() && firstRows.size() < kSampleRows; ++i) {
        firstRows.push_back(records[i].fields);
    }
    try {
        return planFromHeaders(headers, fileName, headerRecord.line, firstRows);
    } catch (const OrderFileError& error) {
        if (mappings.empty()) {
            throw;
        }
        throw OrderFileError(
            Kind::Mapping,
            orderFileMessage(fileName, headerRecord.line,
                             u"対応表に、このファイルの見出しに合うものが"
                             u"ありません (見出し: %1)"_s.arg(headers.join(u"、"_s))),
            error.headers(), error.firstRows());
    }
}

}  // namespace

OrderFile readOrderCsv(const FileText& decoded, const QString& fileName,
                       const std::vector<ColumnMapping>& mappings) {
    const QChar delimiter = detectDelimiter(decoded.text);
    std::vector<CsvRecord> records;
    try {
        records = splitCsvRecords(decoded.text, delimiter);
    } catch (const CsvQuoteError& error) {
        throw OrderFileError(Kind::Syntax, orderFileMessage(fileName, error.line, error.problem));
    }
    if (records.empty()) {
        throw OrderFileError(Kind::Syntax, orderFileMessage(fileName, 0, u"空のファイルです"_s));
    }
    const CsvRecord& headerRecord = records.front();
    if (headerRecord.fields.size() < 2) {
        throw OrderFileError(Kind::NotText,
                             orderFileMessage(fileName, headerRecord.line,
                                              u"カンマ区切りでもタブ区切りでもなく、CSV ファイル"
                                              u"ではありません"_s));
    }

    OrderFile file;
    file.format = delimiter == u'\t' ? u"TSV"_s : u"CSV"_s;
    file.encoding = decoded.encoding;
    file.headers = trimmedHeaders(headerRecord.fields);
    const ColumnPlan plan = planFor(file.headers, headerRecord, records, fileName, mappings);
    records.erase(records.begin());
    assembleOrders(records, file.headers.size(), plan, file);
    std::stable_sort(file.skipped.begin(), file.skipped.end(),
                     [](const SkippedRow& a, const SkippedRow& b) { return a.line < b.line; });
    return file;
}

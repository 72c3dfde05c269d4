#include "import/order_csv/order_csv.h"

#include <algorithm>
#include <utility>

#include "import/order_csv/column_mapping.h"
#include "import/order_csv/column_plan.h"
#include "import/order_csv/csv_records.h"
#include "import/order_csv/order_rows.h"
#include "import/order_file_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = OrderFileError::Kind;

// Rows shown beside the headers when a mapping is to be made.
constexpr std::size_t kSampleRows = 5;

// Gives exactly one header per field, blank ones included, because positions in this list serve as
// column numbers and its size is the field count expected of each row.
QStringList trimmedHeaders(const QStringList& fields) {
    QStringList headers;
    for (const QString& field : fields) {
        QString header = field.trimmed();
        // A byte-order mark left in front would become part of the first header's name and keep it
        // from matching a mapping.
        if (header.startsWith(QChar(QChar::ByteOrderMark))) {
            header.remove(0, 1);
        }
        headers.append(header);
    }
    return headers;
}

// Hands the records of text to take, one at a time; a fault in the quoting is the file's.
void forEachRecord(const FileText& decoded, QChar delimiter, const QString& fileName,
                   const std::function<bool(CsvRecord&&)>& take) {
    try {
        readCsvRecords(decoded.text, delimiter, take);
    } catch (const CsvQuoteError& error) {
        // The first pass stops early, so a quoting fault further down the file comes up only in
        // the second.
        throw OrderFileError(Kind::Syntax, orderFileMessage(fileName, error.line, error.problem));
    }
}

ColumnPlan planFor(const QStringList& headers, const std::vector<CsvRecord>& firstRecords,
                   const QString& fileName, const std::vector<ColumnMapping>& mappings) {
    const int headerLine = firstRecords.front().line;
    if (const ColumnMapping* mapping = mappingFor(mappings, headers)) {
        return planFromMapping(*mapping, headers, fileName, headerLine);
    }
    std::vector<QStringList> firstRows;
    for (std::size_t i = 1; i < firstRecords.size(); ++i) {
        firstRows.push_back(firstRecords[i].fields);
    }
    try {
        return planFromHeaders(headers, fileName, headerLine, firstRows);
    } catch (const OrderFileError& error) {
        if (mappings.empty()) {
            throw;
        }
        throw OrderFileError(Kind::Mapping,
                             orderFileMessage(fileName, headerLine,
                                              u"対応表に、このファイルの見出しに合うものが"
                                              u"ありません (見出し: %1)"_s.arg(
                                                  quotedValues(headers, {}, {}, u"、"))),
                             error.headers(), error.firstRows());
    }
}

}  // namespace

OrderFile readOrderCsv(const FileText& decoded, const QString& fileName,
                       const std::vector<ColumnMapping>& mappings) {
    const QChar delimiter = detectDelimiter(decoded.text);
    // The header and the first rows decide the columns; the rows are then read one at a time,
    // so a long file is never held as records.
    std::vector<CsvRecord> firstRecords;
    forEachRecord(decoded, delimiter, fileName, [&firstRecords](CsvRecord&& record) {
        firstRecords.push_back(std::move(record));
        // False after the sixth record, when the header and five sample rows are held.
        return firstRecords.size() <= kSampleRows;
    });
    if (firstRecords.empty()) {
        throw OrderFileError(Kind::Syntax, orderFileMessage(fileName, 0, u"空のファイルです"_s));
    }
    const CsvRecord& headerRecord = firstRecords.front();
    // A single field means that the delimiter does not occur in the header row.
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
    const ColumnPlan plan = planFor(file.headers, firstRecords, fileName, mappings);
    // The assembler keeps references to plan and file, so both must outlive it.
    OrderAssembler assembler(file.headers.size(), plan, file);
    bool header = true;
    forEachRecord(decoded, delimiter, fileName, [&](CsvRecord&& record) {
        // exchange returns the old value: true for the first record, which is the header and is
        // passed over, false from then on.
        if (!std::exchange(header, false)) {
            assembler.add(record);
        }
        return true;
    });
    // An order is completed only when a row of another one arrives, so the last order would be
    // lost without this call.
    assembler.finish();
    std::stable_sort(file.skipped.begin(), file.skipped.end(),
                     [](const SkippedRow& a, const SkippedRow& b) { return a.line < b.line; });
    return file;
}

#include "carrier/tracking_file.h"

#include "import/order_csv/csv_records.h"
#include "import/order_csv/file_text.h"
#include "import/order_file_error.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Header cells compared as written, less blanks and a spreadsheet's quotes around them.
QString headerKey(const QString& cell) {
    QString key = cell.trimmed();
    key.remove(u' ');
    key.remove(u'\u3000');
    return key;
}

qsizetype findColumn(const QStringList& header, const QString& title) {
    const QString wanted = headerKey(title);
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (headerKey(header.at(i)) == wanted) {
            return i;
        }
    }
    return -1;
}

}  // namespace

TrackingColumns b2TrackingColumns() {
    return {u"お客様管理番号"_s, u"伝票番号"_s};
}

std::vector<IssuedTracking> readTrackingFile(QByteArrayView bytes, const QString& fileName,
                                             const TrackingColumns& columns) {
    FileText file;
    std::vector<CsvRecord> records;
    try {
        file = decodeOrderFile(bytes, fileName);
        records = splitCsvRecords(file.text, detectDelimiter(file.text));
    } catch (const OrderFileError& error) {
        throw AppError(error.message());
    } catch (const CsvQuoteError& error) {
        throw AppError(u"%1 の %2 行目: %3"_s.arg(fileName).arg(error.line).arg(error.problem));
    }
    if (records.empty()) {
        throw AppError(u"%1 は空です"_s.arg(fileName));
    }
    const QStringList& header = records.front().fields;
    const qsizetype orderColumn = findColumn(header, columns.orderNumber);
    const qsizetype numberColumn = findColumn(header, columns.trackingNumber);
    if (orderColumn < 0 || numberColumn < 0) {
        throw AppError(u"%1 の %2 行目: 「%3」と「%4」の列がありません。この運送会社の発行済みデータ"
                       u"ではないようです"_s.arg(fileName)
                           .arg(records.front().line)
                           .arg(columns.orderNumber, columns.trackingNumber));
    }
    std::vector<IssuedTracking> issued;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        const auto cell = [&record](qsizetype column) {
            return column < record.fields.size() ? record.fields.at(column).trimmed() : QString();
        };
        IssuedTracking row{record.line, cell(orderColumn), cell(numberColumn)};
        // A spreadsheet keeps long numbers as text with an apostrophe in front.
        for (QString* value : {&row.orderNumber, &row.trackingNumber}) {
            if (value->startsWith(u'\'')) {
                value->remove(0, 1);
            }
        }
        if (!row.trackingNumber.isEmpty()) {
            issued.push_back(std::move(row));
        }
    }
    return issued;
}

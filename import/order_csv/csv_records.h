#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

/// One record of a CSV or TSV text: its fields and the line it starts on (counted from 1).
struct CsvRecord {
    int line = 0;
    QStringList fields;
};

/// A fault in the quoting of a record, at the line where the quoted field began.
struct CsvQuoteError {
    int line = 0;
    QString problem;
};

/// The delimiter of a text: a tab when its first line holds more tabs than commas outside
/// quotes, else a comma.
QChar detectDelimiter(QStringView text);

/// Splits a text into records as RFC 4180 reads them: fields separated by delimiter, records by
/// CR LF, LF or CR; a field in double quotes may hold delimiters, line breaks (kept as LF) and
/// quotes written twice. A quote inside an unquoted field is kept as it is. Blank lines give no
/// record. Throws CsvQuoteError for a quoted field that is never closed or is followed by
/// anything but a delimiter, a line end or blanks.
std::vector<CsvRecord> splitCsvRecords(QStringView text, QChar delimiter);

/// Reads the records as splitCsvRecords does, handing each to take as soon as it is read, so
/// that no more than one is held; reading stops early when take returns false.
void readCsvRecords(QStringView text, QChar delimiter,
                    const std::function<bool(CsvRecord&&)>& take);

/// One record as a CSV line without its line end: a field is quoted (quotes doubled) when it
/// holds the delimiter, a quote, a line break or blanks at either end.
QString joinCsvRecord(const QStringList& fields, QChar delimiter);

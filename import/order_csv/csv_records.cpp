/*
 * Scans CSV text once from start to end by position and joins fields back into a line.
 * readCsvRecords hands out each record as soon as it is complete, and splitCsvRecords runs the
 * same scan with a callback that collects them. The scanner takes the delimiter as given, so it
 * has to be settled beforehand, for instance by detectDelimiter.
 */
#include "import/order_csv/csv_records.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar kQuote = u'"';

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Reads the records one character at a time, keeping the line count for the messages.
class RecordSplitter {
public:
    RecordSplitter(QStringView text, QChar delimiter) : text_(text), delimiter_(delimiter) {}

    // A record without fields marks a blank line and is skipped without calling take. When a
    // quoting fault throws, the records before it have already been handed over. A line end at the
    // end of the text adds no further record.
    void read(const std::function<bool(CsvRecord&&)>& take) {
        while (position_ < text_.size()) {
            CsvRecord record = readRecord();
            if (!record.fields.isEmpty() && !take(std::move(record))) {
                return;
            }
        }
    }

private:
    // The next record; one without fields for a blank line.
    CsvRecord readRecord() {
        // The line is noted before the fields are read, since a quoted field may span lines and
        // move line_ on.
        CsvRecord record{line_, {}};
        for (;;) {
            record.fields.append(readField());
            // Tested after reading a field, so a delimiter at the very end still yields an empty
            // last field: "a," gives "a" and "".
            if (position_ >= text_.size()) {
                break;
            }
            const QChar c = text_[position_];
            if (c == delimiter_) {
                ++position_;
                continue;
            }
            // readField stops only at a delimiter, a line end or the end of the text, so a line
            // end is what remains here.
            skipLineEnd();
            break;
        }
        // quotedField_ describes the last field read, here the only one. A line holding just two
        // quotes is thus a record with one empty field, while a line with nothing is blank.
        const bool blank =
            record.fields.size() == 1 && record.fields.constFirst().isEmpty() && !quotedField_;
        if (blank) {
            record.fields.clear();
        }
        return record;
    }

    // A field up to (not including) the delimiter or line end after it.
    QString readField() {
        // Only a quote in the first position opens a quoted field; after a leading blank it is
        // ordinary text.
        quotedField_ = position_ < text_.size() && text_[position_] == kQuote;
        if (!quotedField_) {
            const qsizetype start = position_;
            while (position_ < text_.size() && text_[position_] != delimiter_ &&
                   !isLineEnd(text_[position_])) {
                ++position_;
            }
            return text_.sliced(start, position_ - start).toString();
        }
        const int openedOn = line_;
        ++position_;
        QString field;
        for (;;) {
            if (position_ >= text_.size()) {
                throw CsvQuoteError{openedOn, u"引用符 (\") が閉じられていません"_s};
            }
            const QChar c = text_[position_];
            if (c == kQuote) {
                // Two quotes in a row stand for one in the text, and a single one closes the
                // field.
                if (position_ + 1 < text_.size() && text_[position_ + 1] == kQuote) {
                    field += kQuote;
                    position_ += 2;
                    continue;
                }
                ++position_;
                break;
            }
            // skipLineEnd takes CR LF as one break and keeps line_ right inside the field.
            if (isLineEnd(c)) {
                skipLineEnd();
                field += u'\n';
                continue;
            }
            field += c;
            ++position_;
        }
        // Blanks may pad a closed field; anything else means the quotes do not pair up.
        while (position_ < text_.size() && text_[position_] != delimiter_ &&
               (text_[position_] == u' ' || text_[position_] == u'\t')) {
            // For tab-separated text the loop stops at a tab, which ends the field there instead
            // of padding it.
            ++position_;
        }
        if (position_ < text_.size() && text_[position_] != delimiter_ &&
            !isLineEnd(text_[position_])) {
            throw CsvQuoteError{openedOn,
                                u"引用符 (\") の対応が取れていません。閉じる引用符の後に"
                                u"区切り文字がありません"_s};
        }
        return field;
    }

    // One CR LF, LF or CR.
    void skipLineEnd() {
        // Needs position_ to be on a CR or LF. CR LF is passed as a pair so that it counts as one
        // line.
        if (text_[position_] == u'\r' && position_ + 1 < text_.size() &&
            text_[position_ + 1] == u'\n') {
            ++position_;
        }
        ++position_;
        ++line_;
    }

    // A view, not a copy: the text must stay alive and unchanged during the read.
    QStringView text_;
    QChar delimiter_;
    qsizetype position_ = 0;
    int line_ = 1;
    bool quotedField_ = false;
};

}  // namespace

QChar detectDelimiter(QStringView text) {
    qsizetype tabs = 0;
    qsizetype commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == kQuote) {
            // A doubled quote toggles twice and leaves the state as it was.
            quoted = !quoted;
        } else if (!quoted && isLineEnd(c)) {
            break;
        } else if (!quoted && c == u'\t') {
            ++tabs;
        } else if (!quoted && c == u',') {
            ++commas;
        }
    }
    // A tie gives a comma, as does a first line with neither.
    return tabs > commas ? QChar(u'\t') : QChar(u',');
}

std::vector<CsvRecord> splitCsvRecords(QStringView text, QChar delimiter) {
    std::vector<CsvRecord> records;
    readCsvRecords(text, delimiter, [&records](CsvRecord&& record) {
        records.push_back(std::move(record));
        return true;
    });
    return records;
}

void readCsvRecords(QStringView text, QChar delimiter,
                    const std::function<bool(CsvRecord&&)>& take) {
    RecordSplitter(text, delimiter).read(take);
}

QString joinCsvRecord(const QStringList& fields, QChar delimiter) {
    QStringList written;
    for (const QString& field : fields) {
        // readField undoes this quoting, so a field with content reads back the same, except that
        // CR and CR LF inside it come back as LF.
        const bool quote = field.contains(delimiter) || field.contains(kQuote) ||
                           field.contains(u'\n') || field.contains(u'\r') ||
                           field.startsWith(u' ') || field.endsWith(u' ');
        if (quote) {
            QString doubled = field;
            doubled.replace(kQuote, u"\"\""_s);
            written.append(kQuote + doubled + kQuote);
        } else {
            written.append(field);
        }
    }
    return written.join(delimiter);
}

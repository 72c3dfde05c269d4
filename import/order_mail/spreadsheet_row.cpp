#include "import/order_mail/spreadsheet_row.h"

#include "import/order_mail/line_content.h"
#include "import/order_mail/mail_captions.h"
#include "import/order_mail/telephone_text.h"
#include "text/text_trim.h"

namespace {

// Splits at the separator outside double quotes; "" inside quotes is one quote.
QStringList splitCells(QStringView text, QStringView key, QChar separator) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = key.at(i);
        if (c == u'"') {
            if (quoted && i + 1 < text.size() && key.at(i + 1) == u'"') {
                cell.append(text.at(i));
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            cells.append(trimMailBlanks(cell).toString());
            cell.clear();
        } else {
            cell.append(text.at(i));
        }
    }
    cells.append(trimMailBlanks(cell).toString());
    return cells;
}

// A data row holds a postal code or a telephone number; a header row names two columns or more.
bool looksLikeRow(const QStringList& cells) {
    int captions = 0;
    for (const QString& cell : cells) {
        if (leadingPostalCode(cell, false) || isTelephoneLine(cell)) {
            return true;
        }
        if (readHeaderCell(cell).kind == CaptionedLine::Kind::Field) {
            ++captions;
        }
    }
    return captions >= 2;
}

}  // namespace

std::optional<QStringList> spreadsheetCells(const MailLine& line) {
    if (line.key.count(u'\t') >= 2) {
        return splitCells(line.text, line.key, u'\t');
    }
    if (line.key.count(u',') >= 3) {
        const QStringList cells = splitCells(line.text, line.key, u',');
        // Commas inside quotes were counted above, so the cells are counted again: "1,2",3,4 has
        // three commas but only three cells and is refused.
        if (cells.size() >= 4 && looksLikeRow(cells)) {
            return cells;
        }
    }
    return std::nullopt;
}

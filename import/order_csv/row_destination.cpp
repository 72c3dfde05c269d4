/*
 * Builds the recipient of one row from the cells that a group of columns points to, joining values
 * that the export spread over several cells. OrderAssembler calls it for one group after another
 * until a recipient is not empty. The cells must already be trimmed and as many as the headers,
 * since they are fetched by column number without a check.
 */
#include "import/order_csv/row_destination.h"

#include <algorithm>
#include <utility>

#include "import/address_split.h"
#include "import/order_csv/field_values.h"
#include "platform/honorific.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList cellsAt(const QStringList& cells, const std::vector<int>& columns) {
    QStringList texts;
    for (const int column : columns) {
        texts.append(cells.at(column));
    }
    return texts;
}

bool isAsciiAlphanumeric(QChar c) {
    // isLetterOrNumber is also true for kanji and full-width digits, so the range has to be tested
    // as well.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// Japanese address parts run on without a blank ("東京都" "千代田区" "千代田1-1"); a blank goes
// only between Latin letters or digits that would otherwise run together.
QString joinedAddressParts(const QStringList& parts) {
    QString line;
    for (const QString& part : parts) {
        if (part.isEmpty()) {
            continue;
        }
        // "1-2-3" and "101" become "1-2-3 101" instead of "1-2-3101", while "千代田区" and "1-1" join
        // directly.
        if (!line.isEmpty() && isAsciiAlphanumeric(line.back()) &&
            isAsciiAlphanumeric(part.front())) {
            line += u' ';
        }
        line += part;
    }
    return line;
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Family and given name with a blank between them: a full-width one between Japanese names.
QString joinedName(const QStringList& parts) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            present.append(part);
        }
    }
    // Joined once just to look at all parts together: "John" and "Smith" get a plain blank, and a
    // single Japanese part is enough for the full-width one.
    const QString joined = present.join(u' ');
    return present.join(isAscii(joined) ? u" "_s : u"\u3000"_s);
}

// Drops empty texts so that joining the rest leaves no doubled or leading blanks.
QStringList nonEmpty(const QStringList& texts) {
    QStringList kept;
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            kept.append(text);
        }
    }
    return kept;
}

}  // namespace

RowDestination rowDestination(const QStringList& cells, const DestinationColumns& columns) {
    RowDestination row;
    Destination& d = row.destination;

    const CheckedText zip = postalCodeText(cellsAt(cells, columns.postalCode));
    d.zip = zip.text;

    QString address = joinedAddressParts(cellsAt(cells, columns.address1));
    QString building = nonEmpty(cellsAt(cells, columns.address2)).join(u' ');
    // When only the building columns are filled, their text serves as the address;
    // OrderAssembler::finish refuses an order whose first address line is empty.
    if (address.isEmpty()) {
        std::swap(address, building);
    }
    const AddressLines lines = splitAddress(address, building);
    d.add1 = lines.line1;
    d.add2 = lines.line2;

    // The honorific comes off before the company is put in front. toString belongs in this
    // statement, because the joined name is a temporary that ends with it.
    QString name = withoutPersonalHonorific(joinedName(cellsAt(cells, columns.name))).toString();
    const QStringList company = nonEmpty(cellsAt(cells, columns.company));
    if (!company.isEmpty()) {
        // With no personal name the company alone becomes the name, so the order is not refused
        // for lacking one.
        name = joinedName({company.join(u' '), name});
    }
    d.name = name;

    const CheckedText tel = telephoneText(cellsAt(cells, columns.telephone));
    d.tel = tel.text;

    // Returns before the notes are gathered: an empty recipient is passed over by the caller.
    if (row.empty()) {
        return row;
    }
    for (const QString& note : {zip.note, tel.note}) {
        if (!note.isEmpty()) {
            row.notes.append(note);
        }
    }
    // Only a note is made; the long lines are kept whole.
    if (d.add1.size() > kAddressLineWarnLength || d.add2.size() > kAddressLineWarnLength) {
        row.notes.append(u"住所が長く、おところが %1 文字を超えています"_s.arg(kAddressLineWarnLength));
    }
    return row;
}

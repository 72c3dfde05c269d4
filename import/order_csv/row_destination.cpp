#include "import/order_csv/row_destination.h"

#include <algorithm>
#include <utility>

#include "import/address_split.h"
#include "import/order_csv/field_values.h"
#include "import/order_csv/prefecture_value.h"
#include "text/honorific.h"
#include "text/text_join.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A telephone number of the country has 10 digits, a mobile one 11.
constexpr qsizetype kWholeTelephoneDigits = 10;

qsizetype digitCount(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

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
    const QString joined = joinedNonEmpty(parts, u" ");
    return isAscii(joined) ? joined : joinedNonEmpty(parts, u"\u3000");
}

// The first address line and what belongs on the second. Where the first part stops before
// the street number and the second holds it (住所1 "東京都千代田区", 住所2 "千代田1-1 ○○ビル"),
// the street number moves up and only the building stays apart.
std::pair<QString, QString> addressAndBuilding(const QStringList& cells,
                                               const DestinationColumns& columns) {
    QString address = joinedAddressParts(cellsAt(cells, columns.address1));
    // The prefecture goes in front unless the address line already starts with it.
    const QString prefecture = prefectureOf(cellsAt(cells, columns.prefecture));
    if (!address.startsWith(prefecture)) {
        address = joinedAddressParts({prefecture, address});
    }
    QString building = joinedNonEmpty(cellsAt(cells, columns.address2), u" ");
    if (address.isEmpty()) {
        std::swap(address, building);
    }
    if (!building.isEmpty() && streetNumberEnd(address) < 0) {
        const QString whole = joinedAddressParts({address, building});
        const qsizetype end = streetNumberEnd(whole);
        if (end > address.size()) {
            return {whole.first(end), whole.sliced(end).trimmed()};
        }
    }
    return {address, building};
}

}  // namespace

RowDestination rowDestination(const QStringList& cells, const DestinationColumns& columns) {
    RowDestination row;
    Destination& d = row.destination;

    const CheckedText zip = postalCodeText(cellsAt(cells, columns.postalCode));
    d.zip = zip.text;

    const auto [address, building] = addressAndBuilding(cells, columns);
    const AddressLines lines = splitAddress(address, building);
    d.add1 = lines.line1;
    d.add2 = lines.line2;

    QString name = withoutPersonalHonorific(joinedName(cellsAt(cells, columns.name))).toString();
    const QStringList company = nonEmptyParts(cellsAt(cells, columns.company));
    if (!company.isEmpty()) {
        name = joinedName({company.join(u' '), name});
    }
    d.name = name;

    QStringList telephone = nonEmptyParts(cellsAt(cells, columns.telephone));
    // Numbered columns that each hold a whole number (電話番号1, 電話番号2) are two numbers, not
    // the parts of one: the first counts.
    if (telephone.size() > 1 && digitCount(telephone.front()) >= kWholeTelephoneDigits) {
        telephone = telephone.first(1);
    }
    for (const QString& choice : cellsAt(cells, columns.telephoneChoices)) {
        if (telephone.isEmpty() && !choice.isEmpty()) {
            telephone.append(choice);
        }
    }
    const CheckedText tel = telephoneText(telephone);
    d.tel = tel.text;

    if (row.empty()) {
        return row;
    }
    for (const QString& note : {zip.note, tel.note}) {
        if (!note.isEmpty()) {
            row.notes.append(note);
        }
    }
    if (d.add1.size() > kAddressLineWarnLength || d.add2.size() > kAddressLineWarnLength) {
        row.notes.append(
            u"住所が長く、おところが %1 文字を超えています"_s.arg(kAddressLineWarnLength));
    }
    return row;
}

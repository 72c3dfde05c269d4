#include "import/order_csv/column_plan.h"

#include <algorithm>

#include "import/order_csv/header_roles.h"
#include "import/order_file_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum HeaderRole;

// A header's position in the row together with its meaning, so that filtering and sorting by
// meaning still tell which cell to read.
struct Column {
    int position;
    HeaderMeaning meaning;
};

// The positions of the columns with role, in the order of their numbers ("住所1" before
// "住所2"), columns without a number where they stand.
std::vector<int> positionsOf(const std::vector<Column>& columns, HeaderRole role) {
    std::vector<Column> found;
    std::copy_if(columns.begin(), columns.end(), std::back_inserter(found),
                 [role](const Column& c) { return c.meaning.role == role; });
    // Stable, so columns with equal indexes keep their file order; otherwise the halves of a
    // postal code or the parts of a telephone number could change places.
    std::stable_sort(found.begin(), found.end(), [](const Column& a, const Column& b) {
        return a.meaning.index < b.meaning.index;
    });
    std::vector<int> positions;
    for (const Column& c : found) {
        positions.push_back(c.position);
    }
    return positions;
}

// The column with the lowest index, which need not be the leftmost; -1 when there is none, the
// same mark ColumnPlan uses for a missing column.
int firstOf(const std::vector<Column>& columns, HeaderRole role) {
    const std::vector<int> positions = positionsOf(columns, role);
    return positions.empty() ? -1 : positions.front();
}

// Takes one column at most, so a second header with the same meaning does not repeat its text in
// the address or company.
void appendFirst(std::vector<int>& to, const std::vector<int>& positions) {
    if (!positions.empty()) {
        to.push_back(positions.front());
    }
}

// Family and given name, or one full name. A full name beside a family name only is the given
// name (送付先名字 + 送付先名前), and a given name alone is the whole name (送付先名).
std::vector<int> nameColumns(const std::vector<Column>& side) {
    const int full = firstOf(side, FullName);
    const int family = firstOf(side, FamilyName);
    const int given = firstOf(side, GivenName);
    // Holds when exactly one of given and full stands beside family. With family 2, given 3 and
    // full 4 it fails, and the full name in column 4 is used alone, since the pair would repeat
    // it.
    if (family >= 0 && (given >= 0 || full >= 0) && !(given >= 0 && full >= 0)) {
        return {family, given >= 0 ? given : full};
    }
    if (full >= 0) {
        return {full};
    }
    // At most one of the two parts exists here. With neither, the empty result leaves the block
    // incomplete.
    std::vector<int> name;
    for (const int part : {family, given}) {
        if (part >= 0) {
            name.push_back(part);
        }
    }
    return name;
}

DestinationColumns destinationColumns(const std::vector<Column>& side) {
    DestinationColumns d;
    d.postalCode = positionsOf(side, PostalCode);
    d.prefecture = positionsOf(side, Prefecture);
    appendFirst(d.address1, positionsOf(side, City));
    appendFirst(d.address1, positionsOf(side, Town));
    std::vector<Column> lines;
    std::copy_if(side.begin(), side.end(), std::back_inserter(lines),
                 [](const Column& c) { return c.meaning.role == Address; });
    std::stable_sort(lines.begin(), lines.end(), [](const Column& a, const Column& b) {
        return a.meaning.index < b.meaning.index;
    });
    for (const Column& line : lines) {
        (line.meaning.index <= 1 ? d.address1 : d.address2).push_back(line.position);
    }
    // A whole street repeats the lines; it stands in only where there are none.
    if (lines.empty() && firstOf(side, Town) < 0) {
        appendFirst(d.address1, positionsOf(side, Street));
    }
    appendFirst(d.address2, positionsOf(side, Building));
    d.name = nameColumns(side);
    // Numbered columns are the parts of one number (TEL1, TEL2, TEL3); unnumbered ones beside
    // them or beside each other are whole numbers, the first given of which counts (電話番号,
    // 携帯電話番号).
    std::vector<int> unnumbered;
    for (const int position : positionsOf(side, Telephone)) {
        const auto column = std::find_if(side.begin(), side.end(), [position](const Column& c) {
            return c.position == position;
        });
        (column->meaning.index > 0 ? d.telephone : unnumbered).push_back(position);
    }
    if (d.telephone.empty() && unnumbered.size() == 1) {
        d.telephone = unnumbered;
    } else {
        d.telephoneChoices = unnumbered;
    }
    appendFirst(d.company, positionsOf(side, Company));
    return d;
}

void fillMissing(DestinationColumns& d, const DestinationColumns& from) {
    if (d.postalCode.empty()) {
        d.postalCode = from.postalCode;
    }
    if (!d.hasAddress()) {
        if (d.prefecture.empty()) {
            d.prefecture = from.prefecture;
        }
        d.address1 = from.address1;
        d.address2 = from.address2;
    }
    if (d.name.empty()) {
        d.name = from.name;
    }
    if (d.telephone.empty() && d.telephoneChoices.empty()) {
        d.telephone = from.telephone;
        d.telephoneChoices = from.telephoneChoices;
    }
}

// Neutral name columns do not count: beside those alone, a bare name is still read as a full name.
bool namesAPerson(const Column& c) {
    return c.meaning.side != HeaderSide::Neutral &&
           (c.meaning.role == FullName || c.meaning.role == FamilyName ||
            c.meaning.role == GivenName);
}

QString headerList(const QStringList& headers) {
    return quotedValues(headers, u"「", u"」", u"、");
}

}  // namespace

ColumnPlan planFromHeaders(const QStringList& headers, const QString& fileName, int headerLine,
                           const std::vector<QStringList>& firstRows) {
    std::vector<Column> columns;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        columns.push_back({static_cast<int>(i), headerMeaning(headers.at(i))});
    }
    // "Name" beside names of the recipient or orderer is Shopify's order number.
    const bool personNamed = std::any_of(columns.begin(), columns.end(), namesAPerson);
    for (Column& c : columns) {
        if (c.meaning.role == BareName) {
            c.meaning.role = personNamed ? OrderNumber : FullName;
        }
    }

    ColumnPlan plan;
    DestinationColumns best;
    const auto blockOf = [&columns](HeaderSide side) {
        std::vector<Column> ofSide;
        std::copy_if(columns.begin(), columns.end(), std::back_inserter(ofSide),
                     [side](const Column& c) { return c.meaning.side == side; });
        return destinationColumns(ofSide);
    };
    const DestinationColumns neutral = blockOf(HeaderSide::Neutral);
    for (const HeaderSide side :
         {HeaderSide::Recipient, HeaderSide::Neutral, HeaderSide::Orderer}) {
        DestinationColumns d = blockOf(side);
        // A carrier's or marketplace's file names some of the recipient's columns and leaves
        // the others (住所, 郵便番号, 電話番号) without a side: where those make no destination
        // of their own, they fill what the recipient's lack.
        if (side == HeaderSide::Recipient && (d.hasAddress() || !d.name.empty()) &&
            !neutral.complete()) {
            fillMissing(d, neutral);
        }
        if (d.complete()) {
            plan.destinations.push_back(d);
        } else if (!best.hasAddress() && best.name.empty()) {
            best = d;
        }
    }
    plan.items = positionsOf(columns, Item);
    plan.orderNumber = firstOf(columns, OrderNumber);
    if (plan.orderNumber < 0) {
        plan.orderNumber = firstOf(columns, SlipNumber);
    }
    plan.quantity = firstOf(columns, Quantity);
    plan.unitPrice = firstOf(columns, UnitPrice);
    plan.lineAmount = firstOf(columns, LineAmount);
    plan.subtotal = firstOf(columns, Subtotal);
    plan.shipping = firstOf(columns, Shipping);
    plan.taxRate = firstOf(columns, TaxRate);
    plan.reducedRate = firstOf(columns, ReducedRate);
    plan.orderDate = firstOf(columns, OrderDate);
    plan.deliveryDate = firstOf(columns, DeliveryDate);
    plan.deliveryTime = firstOf(columns, DeliveryTime);
    if (!plan.destinations.empty()) {
        return plan;
    }

    const bool nothing = std::all_of(columns.begin(), columns.end(), [](const Column& c) {
        return c.meaning.role == None || c.meaning.role == OrderNumber ||
               c.meaning.role == SlipNumber || c.meaning.role == DeliveryDate ||
               c.meaning.role == DeliveryTime;
    });
    QString problem;
    OrderFileError::Kind kind = OrderFileError::Kind::MissingColumn;
    if (nothing || (!best.hasAddress() && best.name.empty())) {
        kind = OrderFileError::Kind::UnknownHeaders;
        problem = u"見出しを認識できません"_s;
    } else if (!best.hasAddress()) {
        problem = u"住所の列がありません"_s;
    } else {
        problem = u"氏名の列がありません"_s;
    }
    throw OrderFileError(kind,
                         orderFileMessage(fileName, headerLine,
                                          u"%1。列の対応表を指定してください (見出し: %2)"_s.arg(
                                              problem, headerList(headers))),
                         headers, firstRows);
}

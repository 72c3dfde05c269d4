#include "import/order_csv/row_values.h"

#include <QStringView>
#include <algorithm>
#include <optional>
#include <utility>

#include "import/order_csv/field_values.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// As many characters as the window's item fields take.
constexpr qsizetype kItemLength = 30;
// Whole numbers with more digits than this are not added up.
constexpr qsizetype kMaxSummedDigits = 15;

// A value text that is a whole number small enough to add and multiply; nothing otherwise,
// the empty text included.
std::optional<qint64> wholeNumber(const QString& value) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    const qsizetype digits = value.size() - (value.startsWith(u'-') ? 1 : 0);
    if (!ok || digits > kMaxSummedDigits) {
        return std::nullopt;
    }
    return number;
}

// Sums that cannot overflow however many rows an order has; checked against kLargestAmount
// before they become value texts.
using Wide = WideAmount;

// The sum of the rows' values; nothing when a row has none or one is no whole number.
std::optional<Wide> sumOf(const std::vector<RowValues>& rows, QString RowValues::*field) {
    Wide sum = 0;
    for (const RowValues& row : rows) {
        const std::optional<qint64> value = wholeNumber(row.*field);
        if (!value) {
            return std::nullopt;
        }
        sum += *value;
    }
    return sum;
}

// Σ quantity × unit price over the rows, for an order whose rows give no amount.
std::optional<Wide> sumOfProducts(const std::vector<RowValues>& rows) {
    Wide sum = 0;
    for (const RowValues& row : rows) {
        const std::optional<qint64> quantity = wholeNumber(row.quantity);
        const std::optional<qint64> price = wholeNumber(row.unitPrice);
        if (!quantity || !price || row.quantity.size() + row.unitPrice.size() > kMaxSummedDigits) {
            return std::nullopt;
        }
        sum += Wide(*quantity) * *price;
    }
    return sum;
}

// The magnitude of a value text, its fraction counted as one more: enough to tell whether it
// fits a slip's numbers. Texts with more digits than any amount has count as too large.
Wide magnitudeAtMost(const QString& value) {
    const QStringView number = QStringView(value).mid(value.startsWith(u'-') ? 1 : 0);
    const qsizetype point = number.indexOf(u'.');
    const QStringView whole = point < 0 ? number : number.first(point);
    constexpr Wide kTooLarge = Wide(kLargestAmount) + 1;
    Wide magnitude = 0;
    for (const QChar digit : whole) {
        magnitude = std::min(kTooLarge, magnitude * 10 + (digit.unicode() - u'0'));
    }
    const QStringView fraction = point < 0 ? QStringView() : number.mid(point + 1);
    const bool inexact =
        std::any_of(fraction.begin(), fraction.end(), [](QChar digit) { return digit != u'0'; });
    return magnitude + (inexact ? 1 : 0);
}

// The price of one item where a row gives only the amount of its items (Amazon's item-price)
// and it divides evenly by the quantity; else empty.
QString unitPriceOf(const RowValues& row) {
    const std::optional<qint64> amount = wholeNumber(row.lineAmount);
    const std::optional<qint64> quantity = wholeNumber(row.quantity);
    if (!amount || !quantity || *quantity <= 0 || *amount % *quantity != 0) {
        return QString();
    }
    return QString::number(*amount / *quantity);
}

// The row's tax rate: its rate cell or reduced-rate flag, else the standard rate, noted where a
// rate cell could not be read.
int rowTaxRate(const QStringList& cells, const ColumnPlan& plan, QStringList& notes) {
    if (plan.taxRate >= 0) {
        const QString cell = cells.at(plan.taxRate);
        if (const std::optional<int> rate = taxRateText(cell)) {
            return *rate;
        }
        notes.append(u"税率「%1」を読めないため 10% としました"_s.arg(cell));
        return 10;
    }
    if (plan.reducedRate >= 0) {
        return reducedRateFlag(cells.at(plan.reducedRate)) ? 8 : 10;
    }
    return 10;
}

}  // namespace

bool beyondPrinting(Wide value) {
    return value > kLargestAmount || value < -kLargestAmount;
}

QString firstOf(const std::vector<RowValues>& rows, QString RowValues::*field) {
    for (const RowValues& row : rows) {
        if (!(row.*field).isEmpty()) {
            return row.*field;
        }
    }
    return QString();
}

QString tooLargeForSlip(const Order& order) {
    for (const auto& [what, value] :
         {std::pair{u"数量"_s, &order.quantity}, std::pair{u"単価"_s, &order.unitPrice},
          std::pair{u"金額"_s, &order.amount}, std::pair{u"送料"_s, &order.shipping}}) {
        if (beyondPrinting(magnitudeAtMost(*value))) {
            return what;
        }
    }
    const Wide amount = order.amount.isEmpty()
                            ? magnitudeAtMost(order.quantity) * magnitudeAtMost(order.unitPrice)
                            : magnitudeAtMost(order.amount);
    if (beyondPrinting(amount)) {
        return u"金額"_s;
    }
    return beyondPrinting(amount + magnitudeAtMost(order.shipping)) ? u"合計"_s : QString();
}

QString cellAt(const QStringList& cells, int column) {
    return column < 0 ? QString() : cells.at(column);
}

RowValues rowValues(const QStringList& cells, const ColumnPlan& plan, QStringList& notes) {
    const auto value = [&](int column, const QString& what) {
        const QString cell = cellAt(cells, column);
        const std::optional<QString> text = valueText(cell);
        if (!text) {
            notes.append(u"%1「%2」を数として読めません"_s.arg(what, quotedValue(cell)));
            return QString();
        }
        return *text;
    };
    RowValues values{value(plan.quantity, u"数量"_s),
                     value(plan.unitPrice, u"単価"_s),
                     value(plan.lineAmount, u"金額"_s),
                     value(plan.subtotal, u"金額"_s),
                     value(plan.shipping, u"送料"_s),
                     {},
                     10};
    QStringList names;
    for (const int column : plan.items) {
        if (!cells.at(column).isEmpty()) {
            names.append(cells.at(column));
        }
    }
    if (names.size() == 1) {
        values.item = names.front();
        values.taxRate = rowTaxRate(cells, plan, notes);
    }
    return values;
}

std::vector<OrderLine> orderLines(const std::vector<RowValues>& rows) {
    std::vector<OrderLine> lines;
    for (const RowValues& row : rows) {
        if (row.item.isEmpty()) {
            return {};
        }
        QString price = row.unitPrice.isEmpty() ? unitPriceOf(row) : row.unitPrice;
        lines.push_back({row.item.left(kItemLength), row.quantity, price,
                         price.isEmpty() ? row.lineAmount : QString(), row.taxRate});
    }
    return lines;
}

void fillItems(Order& order, const QStringList& items, QStringList& notes) {
    for (qsizetype i = 0; i < items.size() && i < qsizetype(order.items.size()); ++i) {
        QString item = items.at(i);
        if (item.size() > kItemLength) {
            notes.append(
                u"商品名を %1 文字に切り詰めました: %2"_s.arg(kItemLength).arg(quotedValue(item)));
            item.truncate(kItemLength);
        }
        order.items.at(i) = item;
    }
    if (items.size() > qsizetype(order.items.size())) {
        notes.append(u"商品が %1 件あります。印刷されるのは %2 件までです"_s.arg(items.size())
                         .arg(order.items.size()));
    }
}

QString fillAmounts(Order& order, const std::vector<RowValues>& rows, QStringList& notes) {
    if (rows.size() == 1) {
        const RowValues& row = rows.front();
        order.quantity = row.quantity;
        order.unitPrice = row.unitPrice.isEmpty() ? unitPriceOf(row) : row.unitPrice;
        order.amount = row.subtotal.isEmpty() ? row.lineAmount : row.subtotal;
        order.shipping = row.shipping;
        return {};
    }
    const std::optional<Wide> quantity = sumOf(rows, &RowValues::quantity);
    if (quantity && beyondPrinting(*quantity)) {
        return u"数量の合計"_s;
    }
    order.quantity = quantity ? QString::number(qint64(*quantity)) : QString();
    const QString price = firstOf(rows, &RowValues::unitPrice);
    const bool onePrice = std::all_of(
        rows.begin(), rows.end(), [&price](const RowValues& r) { return r.unitPrice == price; });
    order.unitPrice = onePrice ? price : QString();
    order.amount = firstOf(rows, &RowValues::subtotal);
    if (order.amount.isEmpty()) {
        const std::optional<Wide> amount = firstOf(rows, &RowValues::lineAmount).isEmpty()
                                               ? sumOfProducts(rows)
                                               : sumOf(rows, &RowValues::lineAmount);
        if (amount && beyondPrinting(*amount)) {
            return u"金額の合計"_s;
        }
        order.amount = amount ? QString::number(qint64(*amount)) : QString();
    }
    order.shipping = firstOf(rows, &RowValues::shipping);
    const bool anyAmount = !firstOf(rows, &RowValues::quantity).isEmpty() || !price.isEmpty() ||
                           !firstOf(rows, &RowValues::lineAmount).isEmpty();
    if (anyAmount && order.amount.isEmpty()) {
        notes.append(u"%1 行の金額を合計できません"_s.arg(rows.size()));
    }
    return {};
}

std::optional<qint64> chargedAmount(const RowValues& row) {
    if (const std::optional<qint64> amount = wholeNumber(row.lineAmount)) {
        return amount;
    }
    const std::optional<qint64> price = wholeNumber(row.unitPrice);
    const std::optional<qint64> quantity = wholeNumber(row.quantity);
    if (price && quantity && row.quantity.size() + row.unitPrice.size() <= kMaxSummedDigits) {
        return *price * *quantity;
    }
    return price ? price : wholeNumber(row.subtotal);
}

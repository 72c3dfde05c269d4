#include "import/order_csv/order_rows.h"

#include <QLocale>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "import/order_csv/field_values.h"
#include "import/order_csv/item_name_kind.h"
#include "text/amount.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// As many characters as the window's item fields take.
constexpr qsizetype kItemLength = 30;
// Whole numbers with more digits than this are not added up.
constexpr qsizetype kMaxSummedDigits = 15;

// The amounts and quantity of one row, as value texts (empty when the row has none).
struct RowValues {
    QString quantity;
    QString unitPrice;
    QString lineAmount;
    QString subtotal;
    QString shipping;
    /// The row's item, where it names one.
    QString item;
    int taxRate = 10;
};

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

// The largest whole amount a slip prints.
constexpr qint64 kLargestAmount = std::numeric_limits<qint64>::max() / Amount::kOne;

bool beyondPrinting(Wide value) {
    return value > kLargestAmount || value < -kLargestAmount;
}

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

QString firstOf(const std::vector<RowValues>& rows, QString RowValues::*field) {
    for (const RowValues& row : rows) {
        if (!(row.*field).isEmpty()) {
            return row.*field;
        }
    }
    return QString();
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

// What a slip cannot print of the order's numbers, named for the operator (the amount it would
// compute and the total included); empty when they all fit.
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

QString cellAt(const QStringList& cells, int column) {
    return column < 0 ? QString() : cells.at(column);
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

// The amounts of a row as value texts; a cell that is no number is noted and left empty.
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

// Each row's item on its own, where every row names one item: the rows of an order with its
// items in columns of one row give none.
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

// One row gives its values as they are. Over several rows the quantities and item amounts add
// up, the unit price stays when all rows share it, and the order's amount and shipping come
// from the first row that has them. Returns the sum too large for a slip, named for the
// operator; empty when the sums fit.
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

// The amount a shipping row charges: its item amount, else quantity × price, else its price.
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

}  // namespace

// What a row is to its order.
enum class OrderAssembler::RowKind {
    Item,
    Blank,     ///< an empty item name, and no amount or a recipient of its own: an order of such
               ///< rows is still printed
    Shipping,  ///< a shipping charge
    Charge,    ///< a fee, discount, coupon or points row, or an amount without an item name
};

// The destination a row gives, and whether through the first block (the recipient's, where
// the file has one) rather than a fallback.
struct OrderAssembler::FoundDestination {
    RowDestination row;
    bool own = false;
};

// One order while its rows are read.
struct OrderAssembler::PendingOrder {
    RowDestination destination;
    bool ownDestination = false;
    QString orderNumber;
    int line = 0;
    QString orderDate;
    QString deliveryDate;
    QString deliveryTime;
    QStringList items;
    std::vector<RowValues> rows;
    std::vector<RowValues> blankRows;
    std::vector<RowValues> chargeRows;
    std::optional<Wide> shippingRows;
    bool shippingRowsSummed = true;
    QStringList notes;
};

OrderAssembler::OrderAssembler(qsizetype columnCount, const ColumnPlan& plan, OrderFile& file)
    : columnCount_(columnCount), plan_(plan), file_(file) {}

OrderAssembler::~OrderAssembler() = default;

void OrderAssembler::add(const CsvRecord& row) {
    QStringList cells = row.fields;
    while (cells.size() > columnCount_ && cells.back().trimmed().isEmpty()) {
        cells.removeLast();
    }
    if (cells.size() != columnCount_) {
        skip(row.line,
             u"列の数が見出しと合いません (見出しは %1 列、この行は %2 列)"_s.arg(columnCount_)
                 .arg(cells.size()));
        return;
    }
    // A line break inside a quoted cell would break the printed line: it becomes a blank.
    for (QString& cell : cells) {
        cell = withoutTextMark(cell.trimmed().replace(u'\n', u' '));
    }
    FoundDestination found = firstDestination(cells);
    const QString orderNumber = cellAt(cells, plan_.orderNumber);
    const RowKind kind = rowKind(cells, found);
    if (joinsPending(orderNumber, found, kind)) {
        // The recipient of the order's first item row is the order's, not that of a fee row
        // before it or of the orderer.
        if (kind == RowKind::Item && !found.row.empty() && found.own &&
            (!pending_->ownDestination || pending_->rows.empty())) {
            pending_->destination = std::move(found.row);
            pending_->ownDestination = true;
        }
        if (orderNumber.isEmpty() && found.row.empty() && kind == RowKind::Item) {
            pending_->notes.append(
                u"%1 行目には注文番号もお届け先もなく、前の注文の商品として読みました"_s.arg(
                    row.line));
        }
    } else {
        finish();
        if (found.row.empty()) {
            skip(row.line, u"お届け先 (住所・氏名) が空です"_s);
            return;
        }
        pending_ = std::make_unique<PendingOrder>();
        pending_->destination = std::move(found.row);
        pending_->ownDestination = found.own;
        pending_->orderNumber = orderNumber;
        pending_->line = row.line;
        if (plan_.orderDate >= 0) {
            pending_->orderDate = orderDateText(cells.at(plan_.orderDate));
        }
    }
    for (const auto& [column, text] :
         {std::pair{plan_.deliveryDate, &PendingOrder::deliveryDate},
          std::pair{plan_.deliveryTime, &PendingOrder::deliveryTime}}) {
        if ((*pending_).*text == QString()) {
            (*pending_).*text = cellAt(cells, column);
        }
    }
    RowValues values = rowValues(cells, plan_, pending_->notes);
    switch (kind) {
        case RowKind::Item:
            for (const int column : plan_.items) {
                if (!cells.at(column).isEmpty()) {
                    pending_->items.append(cells.at(column));
                }
            }
            pending_->rows.push_back(std::move(values));
            break;
        case RowKind::Blank:
            pending_->blankRows.push_back(std::move(values));
            break;
        case RowKind::Shipping:
            // Summed wide: a sum past what a slip prints is refused with the order, not lost.
            if (const std::optional<qint64> amount = chargedAmount(values)) {
                pending_->shippingRows = pending_->shippingRows.value_or(0) + Wide(*amount);
            } else {
                pending_->shippingRowsSummed = false;
            }
            pending_->chargeRows.push_back(std::move(values));
            break;
        case RowKind::Charge:
            pending_->chargeRows.push_back(std::move(values));
            break;
    }
}

void OrderAssembler::finish() {
    if (!pending_) {
        return;
    }
    const std::unique_ptr<PendingOrder> pending = std::move(pending_);
    const Destination& d = pending->destination.destination;
    const int line = pending->line;
    if (pending->rows.empty() && pending->blankRows.empty()) {
        skip(line, u"商品の行がなく、送料・手数料・割引などの行だけです"_s);
        return;
    }
    if (d.add1.isEmpty()) {
        skip(line, u"住所がありません"_s);
        return;
    }
    if (d.name.isEmpty()) {
        skip(line, u"氏名がありません"_s);
        return;
    }
    Order order;
    order.destination = d;
    order.orderNumber = pending->orderNumber;
    order.deliveryDate = pending->deliveryDate;
    order.deliveryTime = pending->deliveryTime;
    QStringList notes = pending->destination.notes + pending->notes;
    fillItems(order, pending->items, notes);
    QString tooLarge =
        fillAmounts(order, pending->rows.empty() ? pending->blankRows : pending->rows, notes);
    // The order's amount and shipping columns may stand on its charge rows only.
    if (order.amount.isEmpty()) {
        order.amount = firstOf(pending->chargeRows, &RowValues::subtotal);
    }
    if (order.shipping.isEmpty()) {
        order.shipping = firstOf(pending->chargeRows, &RowValues::shipping);
    }
    if (order.shipping.isEmpty() && pending->shippingRows && pending->shippingRowsSummed) {
        if (beyondPrinting(*pending->shippingRows)) {
            tooLarge = u"送料の合計"_s;
        } else {
            order.shipping = QString::number(qint64(*pending->shippingRows));
        }
    }
    if (tooLarge.isEmpty()) {
        tooLarge = tooLargeForSlip(order);
    }
    if (!tooLarge.isEmpty()) {
        // A number a slip cannot hold would print as 0: the order is not printed at all.
        skip(line, u"%1が大きすぎて印刷できません (印刷できるのは %2 まで)"_s.arg(
                       tooLarge, QLocale(QLocale::English).toString(kLargestAmount)));
        return;
    }
    order.lines = orderLines(pending->rows);
    order.orderDate = pending->orderDate;
    if (!order.lines.empty() && plan_.taxRate < 0 && plan_.reducedRate < 0) {
        file_.taxRatesAssumed = true;
    }
    const int index = static_cast<int>(file_.orders.size());
    file_.orders.push_back(std::move(order));
    file_.orderLines.push_back(line);
    for (const QString& note : notes) {
        file_.notes.push_back({index, line, note});
    }
}

OrderAssembler::FoundDestination OrderAssembler::firstDestination(const QStringList& cells) const {
    for (std::size_t i = 0; i < plan_.destinations.size(); ++i) {
        RowDestination destination = rowDestination(cells, plan_.destinations[i]);
        if (!destination.empty()) {
            return {std::move(destination), i == 0};
        }
    }
    return {};
}

OrderAssembler::RowKind OrderAssembler::rowKind(const QStringList& cells,
                                                const FoundDestination& found) const {
    // A file without item columns has an order in every row.
    if (plan_.items.empty()) {
        return RowKind::Item;
    }
    QString name;
    for (const int column : plan_.items) {
        if (!cells.at(column).isEmpty()) {
            name = cells.at(column);
            break;
        }
    }
    if (!name.isEmpty()) {
        switch (itemNameKind(name)) {
            case ItemNameKind::Item:
                return RowKind::Item;
            case ItemNameKind::Shipping:
                return RowKind::Shipping;
            case ItemNameKind::Charge:
                return RowKind::Charge;
        }
    }
    // An amount without an item name is a charge row where the row names no recipient of its
    // own; with one, it is an order whose items the file does not name.
    if (found.own && !found.row.empty()) {
        return RowKind::Blank;
    }
    for (const int column : {plan_.unitPrice, plan_.lineAmount, plan_.subtotal}) {
        if (!cellAt(cells, column).isEmpty()) {
            return RowKind::Charge;
        }
    }
    return RowKind::Blank;
}

bool OrderAssembler::joinsPending(const QString& orderNumber, const FoundDestination& found,
                                  RowKind kind) const {
    if (!pending_) {
        return false;
    }
    // A row of nothing but an item, an amount or nothing, under the order it belongs to.
    // A row without a number that is no item, to the same destination as the order before it,
    // is that order's fee or shipping row.
    if (orderNumber.isEmpty()) {
        return found.row.empty() || (kind != RowKind::Item && pending_->orderNumber.isEmpty() &&
                                     found.row.destination == pending_->destination.destination);
    }
    if (orderNumber != pending_->orderNumber) {
        return false;
    }
    // Of one order number, only an item row with a recipient of its own that differs from the
    // order's starts another order: a second destination of the same order.
    return kind != RowKind::Item || found.row.empty() || !found.own ||
           found.row.destination == pending_->destination.destination ||
           !pending_->ownDestination || pending_->rows.empty();
}

void OrderAssembler::skip(int line, const QString& reason) {
    file_.skipped.push_back({line, reason});
}

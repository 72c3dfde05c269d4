#include "import/order_csv/order_rows.h"

#include <algorithm>
#include <optional>

#include "import/order_csv/field_values.h"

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

// The sum of the rows' values as a value text; empty when a row has none or one is no whole
// number.
QString sumOf(const std::vector<RowValues>& rows, QString RowValues::*field) {
    qint64 sum = 0;
    for (const RowValues& row : rows) {
        const std::optional<qint64> value = wholeNumber(row.*field);
        if (!value) {
            return QString();
        }
        sum += *value;
    }
    return QString::number(sum);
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
QString sumOfProducts(const std::vector<RowValues>& rows) {
    qint64 sum = 0;
    for (const RowValues& row : rows) {
        const std::optional<qint64> quantity = wholeNumber(row.quantity);
        const std::optional<qint64> price = wholeNumber(row.unitPrice);
        if (!quantity || !price || row.quantity.size() + row.unitPrice.size() > kMaxSummedDigits) {
            return QString();
        }
        sum += *quantity * *price;
    }
    return QString::number(sum);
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
            notes.append(u"%1「%2」を数として読めません"_s.arg(what, cell));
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
            notes.append(u"商品名を %1 文字に切り詰めました: %2"_s.arg(kItemLength).arg(item));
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
// from the first row that has them.
void fillAmounts(Order& order, const std::vector<RowValues>& rows, QStringList& notes) {
    if (rows.size() == 1) {
        const RowValues& row = rows.front();
        order.quantity = row.quantity;
        order.unitPrice = row.unitPrice.isEmpty() ? unitPriceOf(row) : row.unitPrice;
        order.amount = row.subtotal.isEmpty() ? row.lineAmount : row.subtotal;
        order.shipping = row.shipping;
        return;
    }
    order.quantity = sumOf(rows, &RowValues::quantity);
    const QString price = firstOf(rows, &RowValues::unitPrice);
    const bool onePrice = std::all_of(
        rows.begin(), rows.end(), [&price](const RowValues& r) { return r.unitPrice == price; });
    order.unitPrice = onePrice ? price : QString();
    order.amount = firstOf(rows, &RowValues::subtotal);
    if (order.amount.isEmpty()) {
        order.amount = firstOf(rows, &RowValues::lineAmount).isEmpty()
                           ? sumOfProducts(rows)
                           : sumOf(rows, &RowValues::lineAmount);
    }
    order.shipping = firstOf(rows, &RowValues::shipping);
    const bool anyAmount = !firstOf(rows, &RowValues::quantity).isEmpty() || !price.isEmpty() ||
                           !firstOf(rows, &RowValues::lineAmount).isEmpty();
    if (anyAmount && order.amount.isEmpty()) {
        notes.append(u"%1 行の金額を合計できません"_s.arg(rows.size()));
    }
}

}  // namespace

// One order while its rows are read.
struct OrderAssembler::PendingOrder {
    RowDestination destination;
    QString orderNumber;
    int line = 0;
    QString orderDate;
    QStringList items;
    std::vector<RowValues> rows;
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
        cell = cell.trimmed().replace(u'\n', u' ');
    }
    RowDestination destination = firstDestination(cells);
    const QString orderNumber = cellAt(cells, plan_.orderNumber);
    const bool continues =
        pending_ && !orderNumber.isEmpty() && orderNumber == pending_->orderNumber &&
        (destination.empty() || destination.destination == pending_->destination.destination);
    if (!continues) {
        finish();
        if (destination.empty()) {
            skip(row.line, u"お届け先 (住所・氏名) が空です"_s);
            return;
        }
        pending_ = std::make_unique<PendingOrder>();
        pending_->destination = std::move(destination);
        pending_->orderNumber = orderNumber;
        pending_->line = row.line;
        if (plan_.orderDate >= 0) {
            pending_->orderDate = orderDateText(cells.at(plan_.orderDate));
        }
    }
    for (const int column : plan_.items) {
        if (!cells.at(column).isEmpty()) {
            pending_->items.append(cells.at(column));
        }
    }
    pending_->rows.push_back(rowValues(cells, plan_, pending_->notes));
}

void OrderAssembler::finish() {
    if (!pending_) {
        return;
    }
    const std::unique_ptr<PendingOrder> pending = std::move(pending_);
    const Destination& d = pending->destination.destination;
    const int line = pending->line;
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
    QStringList notes = pending->destination.notes + pending->notes;
    fillItems(order, pending->items, notes);
    fillAmounts(order, pending->rows, notes);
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

RowDestination OrderAssembler::firstDestination(const QStringList& cells) const {
    for (const DestinationColumns& columns : plan_.destinations) {
        RowDestination destination = rowDestination(cells, columns);
        if (!destination.empty()) {
            return destination;
        }
    }
    return {};
}

void OrderAssembler::skip(int line, const QString& reason) {
    file_.skipped.push_back({line, reason});
}

#include "import/order_csv/order_rows.h"

#include <optional>
#include <utility>

#include "import/order_csv/field_values.h"
#include "import/order_csv/item_name_kind.h"
#include "import/order_csv/row_values.h"
#include "text/amount_text.h"

using namespace Qt::Literals::StringLiterals;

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
    std::optional<WideAmount> shippingRows;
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
                pending_->shippingRows = pending_->shippingRows.value_or(0) + WideAmount(*amount);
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
                       tooLarge, groupedByThree(QString::number(kLargestAmount), u",")));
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

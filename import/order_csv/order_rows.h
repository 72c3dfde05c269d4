#pragma once

#include <memory>

#include "import/order_csv/column_plan.h"
#include "import/order_csv/csv_records.h"
#include "import/order_csv/row_destination.h"
#include "import/order_file.h"

/// Turns the rows under the header, one at a time, into the orders, notes and skipped rows of
/// a file. Rows of one order number join the order before them when they have the same
/// recipient or none of their own, or are no item; a row with neither order number nor
/// destination continues the order before it. Where the file has item columns, a row is no
/// item when its item name is empty or names a charge (送料, 手数料, 割引, クーポン, ポイント …):
/// it adds no item, a shipping row's amount is the order's shipping, and an order of charge
/// rows alone (named ones, or amounts without a recipient of their own) prints nothing. A row with
/// another number of fields than the header, an empty recipient, no address or no name gives no
/// order.
class OrderAssembler {
public:
    OrderAssembler(qsizetype columnCount, const ColumnPlan& plan, OrderFile& file);
    ~OrderAssembler();
    OrderAssembler(const OrderAssembler&) = delete;
    OrderAssembler& operator=(const OrderAssembler&) = delete;

    void add(const CsvRecord& row);
    /// Completes the order whose rows were read last: after the last row.
    void finish();

private:
    struct PendingOrder;

    struct FoundDestination;
    enum class RowKind;

    FoundDestination firstDestination(const QStringList& cells) const;
    RowKind rowKind(const QStringList& cells, const FoundDestination& found) const;
    bool joinsPending(const QString& orderNumber, const FoundDestination& found,
                      RowKind kind) const;
    void skip(int line, const QString& reason);

    qsizetype columnCount_;
    const ColumnPlan& plan_;
    OrderFile& file_;
    std::unique_ptr<PendingOrder> pending_;
};

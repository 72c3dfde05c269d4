#pragma once

#include <memory>

#include "import/order_csv/column_plan.h"
#include "import/order_csv/csv_records.h"
#include "import/order_csv/row_destination.h"
#include "import/order_file.h"

/// Turns the rows under the header, one at a time, into the orders, notes and skipped rows of
/// a file: rows of one order number with the same or an empty recipient join the order before
/// them; a row with another number of fields than the header, an empty recipient, no address
/// or no name gives no order.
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

    RowDestination firstDestination(const QStringList& cells) const;
    void skip(int line, const QString& reason);

    qsizetype columnCount_;
    const ColumnPlan& plan_;
    OrderFile& file_;
    std::unique_ptr<PendingOrder> pending_;
};

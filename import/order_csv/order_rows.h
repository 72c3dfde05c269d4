#pragma once

#include <vector>

#include "import/order_csv/column_plan.h"
#include "import/order_csv/csv_records.h"
#include "import/order_file.h"

/// Turns the rows under the header into orders, notes and skipped rows of file: rows of one
/// order number with the same or an empty recipient join the order before them; a row with
/// another number of fields than the header, an empty recipient, no address or no name gives
/// no order.
void assembleOrders(const std::vector<CsvRecord>& rows, qsizetype columnCount,
                    const ColumnPlan& plan, OrderFile& file);

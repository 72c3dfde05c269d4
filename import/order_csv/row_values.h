#pragma once

#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

#include "import/order.h"
#include "import/order_csv/column_plan.h"
#include "text/amount.h"

// The figures of an order from its rows in a shop export: each row's amounts, quantity, item and
// tax rate as value texts, and the order's items and amounts made of its rows.

/// The amounts and quantity of one row, as value texts (empty when the row has none).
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

/// The largest whole amount a slip prints.
inline constexpr qint64 kLargestAmount = std::numeric_limits<qint64>::max() / Amount::kOne;

/// Whether a sum is larger, either side of zero, than a slip prints.
bool beyondPrinting(WideAmount value);

/// The field of the first row that has it; empty when none has.
QString firstOf(const std::vector<RowValues>& rows, QString RowValues::*field);

/// What a slip cannot print of the order's numbers, named for the operator (the amount it would
/// compute and the total included); empty when they all fit.
QString tooLargeForSlip(const Order& order);

/// The cell of a column; empty for a column the file does not have (a negative one).
QString cellAt(const QStringList& cells, int column);

/// The amounts of a row as value texts; a cell that is no number is noted and left empty.
RowValues rowValues(const QStringList& cells, const ColumnPlan& plan, QStringList& notes);

/// Each row's item on its own, where every row names one item: the rows of an order with its
/// items in columns of one row give none.
std::vector<OrderLine> orderLines(const std::vector<RowValues>& rows);

/// The order's items, each cut to the length of the window's item fields, and no more than it
/// has fields; what is cut or left out is noted.
void fillItems(Order& order, const QStringList& items, QStringList& notes);

/// One row gives its values as they are. Over several rows the quantities and item amounts add
/// up, the unit price stays when all rows share it, and the order's amount and shipping come
/// from the first row that has them. Returns the sum too large for a slip, named for the
/// operator; empty when the sums fit.
QString fillAmounts(Order& order, const std::vector<RowValues>& rows, QStringList& notes);

/// The amount a shipping row charges: its item amount, else quantity × price, else its price.
std::optional<qint64> chargedAmount(const RowValues& row);

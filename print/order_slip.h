#pragma once

#include <vector>

#include "import/order.h"
#include "print/slip_fields.h"

/// The fields of one order's slip: everything of base (paper kind, frame, sender, dates, the
/// receipt's note, number format) with the order's destination, items and amounts, and number
/// as the delivery-note and receipt number. The amounts come from the order alone: one it does
/// not have prints 0. Its amount is quantity × unit price when it gives none; the total, which
/// is also the receipt's amount, adds the shipping.
/// The delivery note of an order of several items shows their amount alone, with neither
/// quantity nor unit price.
///
/// In the invoice form the order's items are the invoice's rows (its lines, or else its item
/// names with the order's quantity and price on the first), and the order's date, where it has
/// one, is the delivery note's transaction date; the receipt keeps its own date.
SlipFields orderSlipFields(const SlipFields& base, const Order& order, int number);

/// The order names more than one item.
bool hasSeveralItems(const Order& order);

/// The invoice rows of an order: one per line it lists; without lines, its item names, the first
/// with the order's quantity and unit price (or quantity 1 at its amount).
std::vector<InvoiceItem> orderInvoiceItems(const Order& order);

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "import/order.h"

class QWidget;

/// The items of an order one per row, as the invoice form prints them, shown for editing: name,
/// quantity, unit price and rate. An order that lists no items of its own starts from its item
/// names, the first with the order's quantity and unit price.
std::vector<OrderLine> editableLines(const Order& order);

/// Lets the operator edit lines in a modal dialog over parent; nothing when it is cancelled.
/// A quantity or price that is no number is told and the dialog stays open.
std::optional<std::vector<OrderLine>> editOrderLines(QWidget* parent,
                                                     const std::vector<OrderLine>& lines);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

#include "import/order_list/order_list_entry.h"

/// The order list's file in the working folder: kept between runs until the operator clears it.
inline constexpr QStringView kOrderListFileName = u"rivo_order_list.json";

/// The list as UTF-8 JSON: {"version": 1, "orders": [{"checked", "printed", "duplicate",
/// "exported", "trackingNumber", "zip", "add1", "add2", "name", "tel", "items": [3 texts],
/// "quantity", "unitPrice", "shipping", "amount", "orderNumber", "deliveryDate",
/// "deliveryTime", and where the order has them "orderDate" and "lines": [{"name", "quantity",
/// "unitPrice", "amount", "taxRate"}, ...]}, ...]}, in the list's order. A list written before a
/// member existed reads it as empty.
QByteArray formatOrderList(const std::vector<OrderListEntry>& entries);

/// Reads the list back. Throws AppError naming the file when it is no such list; a member an
/// entry lacks takes its empty value.
std::vector<OrderListEntry> parseOrderList(QByteArrayView bytes, const QString& fileName);

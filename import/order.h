#pragma once

#include <QString>
#include <array>
#include <vector>

#include "text/destination.h"

/// One item of an order as its source lists it: value texts, empty where the source has none.
struct OrderLine {
    QString name;
    QString quantity;
    QString unitPrice;
    /// The row's amount where the source gives it rather than a unit price.
    QString amount;
    /// The consumption-tax rate in percent: 10, or 8 for the reduced rate.
    int taxRate = 10;

    bool operator==(const OrderLine&) const = default;
};

/// One order as a shop's mail or export gives it: where it goes, what is in it and, where the
/// source has them, its amounts and number.
struct Order {
    Destination destination;
    std::array<QString, 3> items;
    /// Value texts (an optional "-", digits, at most one "."); empty when the source has none.
    QString quantity;
    QString unitPrice;
    QString shipping;
    QString amount;
    /// The shop's order number; empty when the source has none.
    QString orderNumber;
    /// Each item on its own, where the source lists them with their figures; empty otherwise.
    std::vector<OrderLine> lines{};
    /// The day of the order, "yyyy-MM-dd"; empty when the source has none.
    QString orderDate{};
    /// The delivery day and time band the customer asked for, as the source writes them; empty
    /// when it has none. (Their initialisers keep aggregate initialisations that stop before
    /// them free of warnings.)
    QString deliveryDate{};
    QString deliveryTime{};

    bool operator==(const Order&) const = default;
};

#pragma once

#include <QString>
#include <array>

#include "import/destination.h"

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
    /// The delivery day and time band the customer asked for, as the source writes them; empty
    /// when it has none. (Their initialisers keep aggregate initialisations that stop before
    /// them free of warnings.)
    QString deliveryDate{};
    QString deliveryTime{};

    bool operator==(const Order&) const = default;
};

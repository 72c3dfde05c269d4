#pragma once

#include <QString>
#include <array>
#include <optional>

#include "text/destination.h"

/// The item lines and the delivery note's amounts of the window.
struct GoodsFields {
    std::array<QString, 3> items;
    QString quantity;
    QString unitPrice;
    QString shipping;
    QString amount;
    QString total;
};

/// What a transfer changes in the window, as it was before the transfer.
struct TransferUndoPoint {
    Destination fields;
    QString warning;
    QString postalWarning;
    QString pasteBox;
    QString wrapBox;
    /// Only where an order from the list filled them too.
    std::optional<GoodsFields> goods;
};

#pragma once

#include "import/order.h"

/// One order of the order list and what the operator did with it.
struct OrderListEntry {
    Order order;
    /// Chosen for the next print.
    bool checked = true;
    bool printed = false;
    /// Its order number was already in the list when it was added.
    bool duplicate = false;
    /// Written to a carrier's upload file.
    bool exported = false;
    /// The carrier's tracking number (伝票番号), once read back from its issued-data file.
    QString trackingNumber{};
    /// What the last print of it found wrong (a text off the paper); empty when nothing. Not
    /// saved with the list: it tells of a print of this run.
    QString printNote = {};

    bool operator==(const OrderListEntry&) const = default;
};

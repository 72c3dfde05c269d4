#pragma once

#include <QStringList>

#include "import/order_csv/column_plan.h"
#include "text/destination.h"

/// The destination one row gives through one block of columns, and what to check about it.
struct RowDestination {
    Destination destination;
    QStringList notes;

    /// No address and no name: the block says nothing in this row.
    bool empty() const { return destination.add1.isEmpty() && destination.name.isEmpty(); }
};

/// Reads a block of columns of a row (cells trimmed): the postal code and telephone as
/// postalCodeText and telephoneText write them; the address parts joined and split into the two
/// address fields at a natural boundary (the second line's parts, such as the building, kept
/// apart); family and given name joined with a blank, without a personal honorific (the slips
/// add 様), behind the company if there is one.
RowDestination rowDestination(const QStringList& cells, const DestinationColumns& columns);

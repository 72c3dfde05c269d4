#pragma once

#include "text/destination.h"

class QLineEdit;

/// The five edits of one address region of the window: the destination's or the sender's.
struct AddressEdits {
    QLineEdit* zip;
    QLineEdit* add1;
    QLineEdit* add2;
    QLineEdit* name;
    QLineEdit* tel;

    /// The texts as they stand.
    Destination texts() const;
    /// Puts the record's texts in, uncut: the entry limits bind only the operator.
    void show(const Destination& record) const;
};

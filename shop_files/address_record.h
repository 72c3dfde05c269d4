#pragma once

#include <QString>

/// The five texts of an address on a slip: the destination and each sender have them.
struct AddressRecord {
    QString zip;
    QString address1;
    QString address2;
    QString name;
    QString tel;

    bool operator==(const AddressRecord&) const = default;
};

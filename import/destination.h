#pragma once

#include <QString>

/// The five texts of the destination fields.
struct Destination {
    QString zip;
    QString add1;
    QString add2;
    QString name;
    QString tel;

    bool operator==(const Destination&) const = default;
};

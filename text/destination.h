#pragma once

#include <QString>

/// The five texts of an address as the window's fields hold them: the destination's, and in the
/// same fields each sender's. The import fills it, the files keep it, the slips print it.
struct Destination {
    QString zip;
    QString add1;
    QString add2;
    QString name;
    QString tel;

    bool operator==(const Destination&) const = default;
};

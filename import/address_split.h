#pragma once

#include <QString>
#include <QStringView>

#include "import/address_warning.h"

/// The two address fields of a destination (おところ① and おところ②).
struct AddressLines {
    QString line1;
    QString line2;

    bool operator==(const AddressLines&) const = default;
};

/// Splits an address into the two address fields. One that fits the first field stays there
/// whole. A longer one is split at the most natural boundary that leaves both fields within
/// kAddressLineWarnLength: after the street number (before the building, where a typed blank
/// usually stands), before the street number, then after the last blank or administrative word
/// (都, 道, 府, 県, 郡, 市, 区, 町, 村) that fits. Nothing is ever cut away: when no boundary
/// fits, the first field keeps it all. Blanks at either end of each field are dropped.
AddressLines splitAddress(QStringView address);

/// The same with the building already apart (a form's 建物名 field): the building goes to the
/// second field; an address too long for the first field leaves its tail in front of the
/// building, a blank between them, when both then fit.
AddressLines splitAddress(QStringView address, QStringView building);

/// The position just after the street number of an address (番地, 号, "1-2-3", "4丁目5"),
/// or -1 when it has none. Numbers of the town name ("4条", "第2地割") do not count.
qsizetype streetNumberEnd(QStringView address);

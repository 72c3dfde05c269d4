#pragma once

#include <QList>
#include <QString>

/// One town of Japan Post's postal-code data: a real address up to the town name.
struct PostalTown {
    QString code;  ///< seven digits
    QString prefecture;
    QString city;
    QString town;  ///< as Japan Post writes it (full-width digits, ケ/ヶ as written)
};

/// The towns of the repository's postal-code file (data/postal-codes.tsv): the rows with a town
/// name, leaving out the business codes, the floors of high-rise buildings and the town names
/// that list several places ("…〜…", "…、…"). Empty when the file cannot be read.
QList<PostalTown> loadPostalTowns(const QString& path);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "postal/address_index.h"

/// The address lines a code fills in: each distinct prefecture + city + town (with a
/// business's street) of the code, in Japan Post's order; none for an unknown code.
QStringList addressTextsOf(const PostalDictionary& dictionary, QStringView code);

/// The code of an address.
struct AddressCode {
    enum class Outcome { One, Several, None };
    Outcome outcome = Outcome::None;
    QList<quint32> codes;    ///< the matching codes, in order
    bool townFound = false;  ///< false: the city's own code (no town of the city was found)
};

/// Longest match of prefecture + city + town; among the town's codes, those whose note names
/// the address (its 丁目, its street, its building) before the others. Business codes are
/// not proposed.
AddressCode codeOfAddress(const AddressIndex& index, QStringView address);

/// A code checked against an address.
struct PostalCheck {
    enum class Outcome {
        Agrees,       ///< the address lies in one of the code's towns
        Disagrees,    ///< the address lies elsewhere, or its place cannot be read
        UnknownCode,  ///< no such postal code
        NoCode,       ///< the code is empty
        NoAddress,    ///< the address is empty
    };
    Outcome outcome = Outcome::NoCode;
    QString code;          ///< as "NNN-NNNN" when it has seven digits, else as given, trimmed
    QStringList meanings;  ///< what the code stands for (PostalEntry::description), distinct

    /// The line for the operator: "住所と一致しません: NNN-NNNN は 東京都千代田区千代田" for a
    /// disagreement, "郵便番号 NNN-NNNN は見つかりません" for an unknown code, else empty.
    QString message() const;
};

/// Disagrees only where the address rules out every town of the code: another city, another
/// town, a 丁目 that the code's note does not list, or a building that has codes of its own.
PostalCheck checkPostalCode(const AddressIndex& index, QStringView code, QStringView address);

/// A code checked against an address given on two lines, which a transfer may hold either way
/// round (a building line before the address line): it agrees when the lines read in either
/// order, or either line alone, agree; otherwise the outcome of the lines in their order.
PostalCheck checkPostalCodeOfLines(const AddressIndex& index, QStringView code, QStringView line1,
                                   QStringView line2);

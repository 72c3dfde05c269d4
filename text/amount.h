#pragma once

#include <QString>
#include <QtGlobal>

/// A fixed-point number with four decimal places, held as a whole count of ten-thousandths
/// (the range of a signed 64-bit integer).
struct Amount {
    static constexpr qint64 kOne = 10000;

    qint64 tenThousandths = 0;

    bool operator==(const Amount&) const = default;
};

/// The text read as a decimal number: blanks around it, an optional sign, digits with at most
/// one decimalPoint, no thousands separators. Digits beyond the fourth decimal round to nearest,
/// ties to even. A text that is no such number, or lies beyond the range, gives 0.
Amount TextToAmount(const QString& text, const QString& decimalPoint);

/// x rounded to a whole number with halves going away from zero, limited to the 32-bit range.
int RoundHalfAway(Amount x);

/// A count of ten-thousandths wide enough for the product of two amounts.
using WideAmount = __int128;

/// a × b rounded to four decimals, a tie going to the even last digit; exact, never limited.
WideAmount productHalfEven(Amount a, Amount b);

/// x limited to the range of Amount.
Amount limitedAmount(WideAmount x);

#pragma once

#include <QtGlobal>

/// A fixed-point number with four decimal places, held as a whole count of ten-thousandths
/// (the range of a signed 64-bit integer).
struct Amount {
    static constexpr qint64 kOne = 10000;

    qint64 tenThousandths = 0;

    bool operator==(const Amount&) const = default;
};

/// A count of ten-thousandths wide enough for the product of two amounts and for sums of any
/// number of them.
using WideAmount = __int128;

/// How the part that a rounding drops compares with one half of the last place kept.
enum class DroppedPart { BelowHalf, Half, AboveHalf };

/// The rounding of amounts, to nearest with a tie going to the even neighbour: whether the
/// magnitude kept moves one away from zero.
bool roundsAwayHalfEven(DroppedPart dropped, bool keptOdd);

/// numerator / denominator (denominator > 0) rounded to nearest, a tie going to the even
/// quotient.
WideAmount divideHalfEven(WideAmount numerator, WideAmount denominator);

/// x rounded to a whole number with halves going away from zero, limited to the 32-bit range.
int RoundHalfAway(Amount x);

/// a × b rounded to four decimals, a tie going to the even last digit; exact, never limited.
WideAmount productHalfEven(Amount a, Amount b);

/// x limited to the range of Amount.
Amount limitedAmount(WideAmount x);

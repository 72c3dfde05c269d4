#include "text/amount.h"

#include <limits>

bool roundsAwayHalfEven(DroppedPart dropped, bool keptOdd) {
    return dropped == DroppedPart::AboveHalf || (dropped == DroppedPart::Half && keptOdd);
}

WideAmount divideHalfEven(WideAmount numerator, WideAmount denominator) {
    WideAmount quotient = numerator / denominator;
    const WideAmount remainder = numerator % denominator;  // takes the sign of numerator
    const WideAmount twice = (remainder < 0 ? -remainder : remainder) * 2;
    const DroppedPart dropped = twice < denominator    ? DroppedPart::BelowHalf
                                : twice == denominator ? DroppedPart::Half
                                                       : DroppedPart::AboveHalf;
    if (roundsAwayHalfEven(dropped, quotient % 2 != 0)) {
        quotient += numerator < 0 ? -1 : 1;
    }
    return quotient;
}

int RoundHalfAway(Amount x) {
    const bool negative = x.tenThousandths < 0;
    // In unsigned arithmetic the magnitude of the most negative value is representable too.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(x.tenThousandths)
                                       : static_cast<quint64>(x.tenThousandths);
    const quint64 rounded = (magnitude + Amount::kOne / 2) / Amount::kOne;
    constexpr quint64 kLimit = std::numeric_limits<int>::max();
    if (negative) {
        return rounded > kLimit ? std::numeric_limits<int>::min() : -static_cast<int>(rounded);
    }
    return rounded > kLimit ? std::numeric_limits<int>::max() : static_cast<int>(rounded);
}

WideAmount productHalfEven(Amount a, Amount b) {
    return divideHalfEven(WideAmount(a.tenThousandths) * b.tenThousandths, Amount::kOne);
}

Amount limitedAmount(WideAmount x) {
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    return {x > kHighest ? kHighest : x < kLowest ? kLowest : static_cast<qint64>(x)};
}

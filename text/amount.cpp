#include "text/amount.h"

#include <limits>
#include <optional>

#include "text/text_trim.h"

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::optional<qint64> timesTenPlus(qint64 value, int digit) {
    qint64 result = 0;
    if (__builtin_mul_overflow(value, 10, &result) ||
        __builtin_add_overflow(result, digit, &result)) {
        return std::nullopt;
    }
    return result;
}

// Parses unsigned digits with at most one decimal point into ten-thousandths.
std::optional<qint64> parseMagnitude(QStringView text, const QString& decimalPoint) {
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    int digits = 0;
    bool inFraction = false;
    // The digits after the fourth decimal: the first of them and whether any later one is set.
    int firstDropped = -1;
    bool laterDropped = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            const int digit = c.unicode() - u'0';
            ++digits;
            if (!inFraction) {
                const std::optional<qint64> next = timesTenPlus(whole, digit);
                if (!next) {
                    return std::nullopt;
                }
                whole = *next;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            } else if (firstDropped < 0) {
                firstDropped = digit;
            } else {
                laterDropped = laterDropped || digit != 0;
            }
            ++i;
        } else if (!inFraction && !decimalPoint.isEmpty() && text.mid(i).startsWith(decimalPoint)) {
            inFraction = true;
            i += decimalPoint.size();
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    for (; fractionDigits < 4; ++fractionDigits) {
        fraction *= 10;
    }
    qint64 value = 0;
    if (__builtin_mul_overflow(whole, Amount::kOne, &value) ||
        __builtin_add_overflow(value, fraction, &value)) {
        return std::nullopt;
    }
    const bool roundUp =
        firstDropped > 5 || (firstDropped == 5 && (laterDropped || value % 2 != 0));
    if (roundUp && __builtin_add_overflow(value, 1, &value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Amount TextToAmount(const QString& text, const QString& decimalPoint) {
    const QString number = trimSpaceAndControls(text).toString();
    QStringView digits(number);
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    const std::optional<qint64> magnitude = parseMagnitude(digits, decimalPoint);
    if (!magnitude) {
        return {};
    }
    return {negative ? -*magnitude : *magnitude};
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
    const WideAmount numerator = WideAmount(a.tenThousandths) * b.tenThousandths;
    const WideAmount one = Amount::kOne;
    WideAmount quotient = numerator / one;
    const WideAmount remainder = numerator % one;  // takes the sign of numerator
    const WideAmount twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > one || (twice == one && quotient % 2 != 0)) {
        quotient += numerator < 0 ? -1 : 1;
    }
    return quotient;
}

Amount limitedAmount(WideAmount x) {
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    return {x > kHighest ? kHighest : x < kLowest ? kLowest : static_cast<qint64>(x)};
}

#include "text/amount_text.h"

#include <optional>

#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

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

// The digits after the fourth decimal against one half of the fourth: the first of them and
// whether any later one is set.
DroppedPart droppedDigits(int firstDropped, bool laterDropped) {
    if (firstDropped > 5 || (firstDropped == 5 && laterDropped)) {
        return DroppedPart::AboveHalf;
    }
    return firstDropped == 5 ? DroppedPart::Half : DroppedPart::BelowHalf;
}

// Parses unsigned digits with at most one decimal point into ten-thousandths.
std::optional<qint64> parseMagnitude(QStringView text, const QString& decimalPoint) {
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    int digits = 0;
    bool inFraction = false;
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
    if (roundsAwayHalfEven(droppedDigits(firstDropped, laterDropped), value % 2 != 0) &&
        __builtin_add_overflow(value, 1, &value)) {
        return std::nullopt;
    }
    return value;
}

// The decimal digits of a magnitude.
QString digitsOf(WideAmount magnitude) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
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

Amount amountOfValueText(const QString& valueText) {
    return TextToAmount(valueText, u"."_s);
}

QString valueTextOf(WideAmount tenThousandths) {
    const bool negative = tenThousandths < 0;
    const WideAmount magnitude = negative ? -tenThousandths : tenThousandths;
    QString text = digitsOf(magnitude / Amount::kOne);
    QString fraction = digitsOf(magnitude % Amount::kOne).rightJustified(4, u'0');
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    if (!fraction.isEmpty()) {
        text += u'.' + fraction;
    }
    return negative ? u'-' + text : text;
}

QString groupedByThree(QStringView digits, QStringView separator) {
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits.at(i);
    }
    return grouped;
}

QString formatWholeAmount(Amount amount, const QString& groupSeparator, int width) {
    const WideAmount whole = divideHalfEven(amount.tenThousandths, Amount::kOne);
    QString text = groupedByThree(digitsOf(whole < 0 ? -whole : whole), groupSeparator);
    // An amount that rounds to zero prints as 0, never as "-0".
    if (whole < 0) {
        text.prepend(u'-');
    }
    return text.rightJustified(width, u' ');
}

#include "text/num_value_text.h"

#include "text/amount_text.h"

namespace {

constexpr char16_t kFullWidthZero = u'\uFF10';
constexpr char16_t kFullWidthNine = u'\uFF19';
constexpr char16_t kFullWidthHyphenMinus = u'\uFF0D';
constexpr char16_t kFullWidthFullStop = u'\uFF0E';
constexpr char16_t kFullWidthComma = u'\uFF0C';

QString foldFullWidth(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c != QChar(kFullWidthComma)) {
            folded.append(FoldComposedChar(c));
        }
    }
    return folded;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The longest valid beginning: digits, one point, a sign in first position; commas skipped.
QString validBeginning(const QString& folded, const NumFormat& format) {
    QString taken;
    bool pointTaken = false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        if (c == u',') {
            continue;
        }
        if (isAsciiDigit(c)) {
            taken.append(c);
        } else if (c == u'.' && format.decimalLength > 0 && !pointTaken) {
            taken.append(c);
            pointTaken = true;
        } else if (c == u'-' && format.minus && i == 0) {
            taken.append(c);
        } else {
            break;
        }
    }
    return taken;
}

}  // namespace

QString MakeValText(const QString& valueText, const NumFormat& format) {
    QString s = valueText;
    const qsizetype minusAt = s.indexOf(u'-');
    const bool negative = minusAt >= 0;
    if (negative) {
        s.remove(minusAt, 1);
    }
    const qsizetype pointAt = s.indexOf(u'.');
    const bool hasPoint = pointAt >= 0;
    QString integerPart = hasPoint ? s.left(pointAt) : s;
    QString fraction = hasPoint ? s.mid(pointAt + 1) : QString();
    // The same grouping as the slips' amounts, always with ",".
    if (format.comma) {
        integerPart = groupedByThree(integerPart, u",");
    }
    if (format.decimalFixed) {
        const qsizetype wanted = qMax(0, format.decimalLength);
        fraction = fraction.leftJustified(wanted, u'0', true);
    }
    if (hasPoint || format.decimalFixed) {
        fraction.prepend(u'.');
    }
    if (format.decimalFixed && integerPart.isEmpty()) {
        integerPart = QStringLiteral("0");
    }
    QString display = integerPart + fraction;
    if (negative) {
        display.prepend(u'-');
    }
    if (!display.isEmpty()) {
        display = format.leftMark + display + format.rightMark;
    }
    return display;
}

QString FilterText(const QString& text, const NumFormat& format) {
    QString result = validBeginning(foldFullWidth(text), format);
    if (result.isEmpty()) {
        return result;
    }
    const qsizetype pointAt = result.indexOf(u'.');
    const bool negative = result.startsWith(u'-');
    const qsizetype signLength = negative ? 1 : 0;
    if (pointAt >= 0) {
        // Surplus decimals are cut, never rounded: the field's own rule, not the amounts'
        // rounding to the even neighbour.
        if (result.size() - pointAt - 1 > format.decimalLength) {
            result.truncate(pointAt + 1 + format.decimalLength);
        }
        if (pointAt - signLength > format.integerLength) {
            result.clear();
        }
    } else if (result.size() - signLength > format.integerLength) {
        result.truncate(signLength + qMax(0, format.integerLength));
    }
    return result;
}

bool ExceedsLengths(const QString& text, const NumFormat& format) {
    // The walk of the cleaning, with a point taken even where decimals are not allowed, so that
    // the decimals it would drop are counted.
    const QString folded = foldFullWidth(text);
    qsizetype integerDigits = 0;
    qsizetype decimals = 0;
    bool pointTaken = false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        if (isAsciiDigit(c) && pointTaken) {
            ++decimals;
        } else if (isAsciiDigit(c)) {
            ++integerDigits;
        } else if (c == u'.' && !pointTaken) {
            pointTaken = true;
        } else if (c != u',' && !(c == u'-' && format.minus && i == 0)) {
            break;
        }
    }
    return integerDigits > format.integerLength || decimals > format.decimalLength;
}

QChar FoldComposedChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= kFullWidthZero && u <= kFullWidthNine) {
        return QChar(u'0' + (u - kFullWidthZero));
    }
    if (u == kFullWidthHyphenMinus) {
        return QChar(u'-');
    }
    if (u == kFullWidthFullStop) {
        return QChar(u'.');
    }
    return c;
}

QString TrimZero(const QString& valueText) {
    QString rest = valueText;
    const bool negative = rest.contains(u'-');
    if (negative) {
        rest.remove(0, 1);
    }
    qsizetype zeros = 0;
    while (zeros < rest.size() && rest.at(zeros) == u'0') {
        ++zeros;
    }
    rest.remove(0, zeros);
    if (rest.isEmpty() && zeros > 0) {
        rest = QStringLiteral("0");
    }
    if (rest.startsWith(u'.')) {
        rest.prepend(u'0');
    }
    if (negative) {
        rest.prepend(u'-');
    }
    return rest;
}

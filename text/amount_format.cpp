#include "text/amount_format.h"

namespace {

// The magnitude of x rounded to a whole number, halves to the even neighbour.
quint64 wholeMagnitudeHalfEven(qint64 x) {
    // In unsigned arithmetic the magnitude of the most negative value is representable too.
    const quint64 magnitude = x < 0 ? 0 - static_cast<quint64>(x) : static_cast<quint64>(x);
    const quint64 whole = magnitude / Amount::kOne;
    const quint64 rest = magnitude % Amount::kOne;
    const bool up = rest * 2 > Amount::kOne || (rest * 2 == Amount::kOne && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

QString groupedByThree(const QString& digits, const QString& separator) {
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits.at(i);
    }
    return grouped;
}

}  // namespace

QString formatWholeAmount(Amount amount, const QString& groupSeparator, int width) {
    const quint64 whole = wholeMagnitudeHalfEven(amount.tenThousandths);
    QString text = groupedByThree(QString::number(whole), groupSeparator);
    // An amount that rounds to zero prints as 0, never as "-0".
    if (amount.tenThousandths < 0 && whole != 0) {
        text.prepend(u'-');
    }
    return text.rightJustified(width, u' ');
}

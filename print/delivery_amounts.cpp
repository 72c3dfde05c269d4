#include "print/delivery_amounts.h"

#include "text/amount.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Products of two amounts need more than 64 bits.
using Wide = WideAmount;

QString digitsOf(Wide magnitude) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

// The shortest decimal text of a count of ten-thousandths.
QString shortestDecimal(Wide tenThousandths) {
    const bool negative = tenThousandths < 0;
    const Wide magnitude = negative ? -tenThousandths : tenThousandths;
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

// A value text as a number; value texts always use ".", whatever the user's locale.
Amount valueOf(const QString& valueText) {
    return TextToAmount(valueText, u"."_s);
}

}  // namespace

DeliveryNoteAmounts deliveryNoteAmounts(const QString& quantity, const QString& unitPrice,
                                        const QString& shipping) {
    const Wide amount = productHalfEven(valueOf(quantity), valueOf(unitPrice));
    const Wide s = valueOf(shipping).tenThousandths;
    return {shortestDecimal(amount), shortestDecimal(amount + s)};
}

QString deliveryNoteTotal(const QString& amount, const QString& shipping) {
    return shortestDecimal(Wide(valueOf(amount).tenThousandths) + valueOf(shipping).tenThousandths);
}

QString fittedToIntegerLength(const QString& value, int integerLength) {
    qsizetype digits = value.indexOf(u'.');
    if (digits < 0) {
        digits = value.size();
    }
    if (value.startsWith(u'-')) {
        --digits;
    }
    return digits > integerLength ? QString() : value;
}

QString valueTextOf(Amount amount) {
    return shortestDecimal(amount.tenThousandths);
}

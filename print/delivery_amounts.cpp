#include "print/delivery_amounts.h"

#include "text/amount_text.h"

DeliveryNoteAmounts deliveryNoteAmounts(const QString& quantity, const QString& unitPrice,
                                        const QString& shipping) {
    const WideAmount amount =
        productHalfEven(amountOfValueText(quantity), amountOfValueText(unitPrice));
    return {valueTextOf(amount), valueTextOf(amount + amountOfValueText(shipping).tenThousandths)};
}

QString deliveryNoteTotal(const QString& amount, const QString& shipping) {
    return valueTextOf(WideAmount(amountOfValueText(amount).tenThousandths) +
                       amountOfValueText(shipping).tenThousandths);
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

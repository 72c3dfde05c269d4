#pragma once

#include <QString>

/// The delivery note's computed fields, as value texts in their shortest decimal form.
struct DeliveryNoteAmounts {
    QString amount;  ///< quantity × unit price
    QString total;   ///< amount + shipping

    bool operator==(const DeliveryNoteAmounts&) const = default;
};

/// Computes amount and total from the value texts of quantity, unit price and shipping, in
/// fixed point with four decimals: a text that is no number counts as 0, the product is rounded
/// to four decimals with a tie going to the even digit, and the results are written without
/// separators or trailing zeros ("4500", "0.4995", "-12.5").
DeliveryNoteAmounts deliveryNoteAmounts(const QString& quantity, const QString& unitPrice,
                                        const QString& shipping);

/// amount + shipping, value texts that are no number counting as 0, written like the computed
/// fields: the total of a delivery note whose amount is given rather than computed.
QString deliveryNoteTotal(const QString& amount, const QString& shipping);

/// value, or the empty text when it has more than integerLength digits before its point: a
/// number too large for its field is not shown cut short.
QString fittedToIntegerLength(const QString& value, int integerLength);

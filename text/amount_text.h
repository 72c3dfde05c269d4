#pragma once

#include <QString>
#include <QStringView>

#include "text/amount.h"

/// The text read as a decimal number: blanks around it, an optional sign, digits with at most
/// one decimalPoint, no thousands separators. Digits beyond the fourth decimal round to nearest,
/// ties to even. A text that is no such number, or lies beyond the range, gives 0.
Amount TextToAmount(const QString& text, const QString& decimalPoint);

/// A value text as a number: value texts always write "." as their point, whatever the
/// user's locale; one that is no number counts as 0.
Amount amountOfValueText(const QString& valueText);

/// The shortest decimal text of a count of ten-thousandths, as a value text is written: no
/// separators, "." as the point, no trailing zeros, no point for a whole number ("4500",
/// "0.4995", "-12.5").
QString valueTextOf(WideAmount tenThousandths);
inline QString valueTextOf(Amount amount) {
    return valueTextOf(WideAmount(amount.tenThousandths));
}

/// The digits with separator put between groups of three counted from the right, never in
/// front of the first ("1234567" gives "1,234,567", "123" stays "123").
QString groupedByThree(QStringView digits, QStringView separator);

/// The width the slips pad their amounts to.
inline constexpr int kSlipAmountWidth = 11;

/// amount as the slips print it: rounded to a whole number with halves going to the even
/// neighbour, the digits grouped by three with groupSeparator, "-" in front when the whole
/// number is negative, then blanks in front until the text is width characters long. A longer
/// text is not cut.
QString formatWholeAmount(Amount amount, const QString& groupSeparator, int width);

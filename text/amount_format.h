#pragma once

#include <QString>

#include "text/amount.h"

/// The width the slips pad their amounts to.
inline constexpr int kSlipAmountWidth = 11;

/// amount as the slips print it: rounded to a whole number with halves going to the even
/// neighbour, the digits grouped by three with groupSeparator, "-" in front when the whole
/// number is negative, then blanks in front until the text is width characters long. A longer
/// text is not cut.
QString formatWholeAmount(Amount amount, const QString& groupSeparator, int width);

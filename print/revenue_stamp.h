#pragma once

#include <QString>

#include "text/amount.h"

/// The revenue stamp a receipt for a sale needs: the stamp duty in yen for the amount it
/// states (0 below ¥50,000). When the receipt states the tax it contains, the amount judged is
/// the one without that tax.
int revenueStampYen(Amount receiptAmount, Amount statedTax);

/// The tip that names the stamp's value, for amounts above the first bracket; empty for none
/// or the ¥200 stamp.
QString revenueStampTip(int stampYen);

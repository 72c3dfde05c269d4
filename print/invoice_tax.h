#pragma once

#include <QString>
#include <vector>

#include "text/amount.h"

/// The consumption-tax rates an item can carry, in percent.
inline constexpr int kStandardRate = 10;
inline constexpr int kReducedRate = 8;

/// How the tax of a rate is brought to whole yen; stored in the settings by its number.
enum class TaxRounding { Down = 0, HalfUp = 1, Up = 2 };

/// The tax contained in a tax-inclusive total: total × rate / (100 + rate), brought to whole
/// yen by rounding (towards zero, halves away from zero, or away from zero).
Amount includedTax(Amount total, int ratePercent, TaxRounding rounding);

/// One item row of an invoice: its name, quantity, tax-inclusive unit price and rate.
struct InvoiceItem {
    QString name;
    Amount quantity;
    Amount unitPrice;
    int ratePercent = kStandardRate;

    /// quantity × unit price, rounded to four decimals with a tie going to the even digit.
    Amount amount() const { return limitedAmount(productHalfEven(quantity, unitPrice)); }
    bool reduced() const { return ratePercent == kReducedRate; }

    bool operator==(const InvoiceItem&) const = default;
};

/// The tax-inclusive total of one rate and the tax it contains.
struct RateTotal {
    int ratePercent = kStandardRate;
    Amount total;
    Amount tax;
    /// Some item has this rate (or, for the standard rate, a shipping charge is counted).
    bool used = false;
};

/// The totals an invoice states: one per rate, and everything together.
struct InvoiceTotals {
    RateTotal standard;
    RateTotal reduced;
    Amount total;
};

/// Adds the items up by rate, the shipping charge to the standard rate, and takes the tax of
/// each rate once from its total: never per item and then added.
InvoiceTotals invoiceTotals(const std::vector<InvoiceItem>& items, Amount shipping,
                            TaxRounding rounding);

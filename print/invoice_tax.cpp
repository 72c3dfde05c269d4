#include "print/invoice_tax.h"

namespace {

// numerator / denominator in whole yen (both in ten-thousandths and positive denominator),
// rounded as the shop chose; the sign of numerator is kept.
WideAmount dividedToYen(WideAmount numerator, WideAmount denominator, TaxRounding rounding) {
    const bool negative = numerator < 0;
    const WideAmount magnitude = negative ? -numerator : numerator;
    WideAmount yen = magnitude / denominator;
    const WideAmount rest = magnitude % denominator;
    switch (rounding) {
        case TaxRounding::Down:
            break;
        case TaxRounding::HalfUp:
            yen += rest * 2 >= denominator ? 1 : 0;
            break;
        case TaxRounding::Up:
            yen += rest != 0 ? 1 : 0;
            break;
    }
    return (negative ? -yen : yen) * Amount::kOne;
}

RateTotal rateTotal(int ratePercent, WideAmount total, bool used, TaxRounding rounding) {
    const Amount limited = limitedAmount(total);
    return {ratePercent, limited, includedTax(limited, ratePercent, rounding), used};
}

}  // namespace

Amount includedTax(Amount total, int ratePercent, TaxRounding rounding) {
    const WideAmount numerator = WideAmount(total.tenThousandths) * ratePercent;
    return limitedAmount(
        dividedToYen(numerator, WideAmount(100 + ratePercent) * Amount::kOne, rounding));
}

InvoiceTotals invoiceTotals(const std::vector<InvoiceItem>& items, Amount shipping,
                            TaxRounding rounding) {
    WideAmount standard = shipping.tenThousandths;
    WideAmount reduced = 0;
    bool anyStandard = shipping.tenThousandths != 0;
    bool anyReduced = false;
    for (const InvoiceItem& item : items) {
        const WideAmount amount = productHalfEven(item.quantity, item.unitPrice);
        if (item.reduced()) {
            reduced += amount;
            anyReduced = true;
        } else {
            standard += amount;
            anyStandard = true;
        }
    }
    InvoiceTotals totals;
    totals.standard = rateTotal(kStandardRate, standard, anyStandard, rounding);
    totals.reduced = rateTotal(kReducedRate, reduced, anyReduced, rounding);
    totals.total = limitedAmount(standard + reduced);
    return totals;
}

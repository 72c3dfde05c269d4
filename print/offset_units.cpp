#include "print/offset_units.h"

#include <cmath>

#include "text/amount_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

QString offsetUnitText() {
    return u"1/%1インチ"_s.arg(kOffsetDotsPerInch);
}

QString offsetInMillimetres(const QString& valueText) {
    const double dots = static_cast<double>(amountOfValueText(valueText).tenThousandths) /
                        static_cast<double>(Amount::kOne);
    const double millimetres = dots * kMillimetresPerInch / kOffsetDotsPerInch;
    // A value that rounds to zero shows no minus sign.
    const double shown = std::round(millimetres * 100.0) == 0.0 ? 0.0 : millimetres;
    return u"%1 mm"_s.arg(shown, 0, 'f', 2);
}

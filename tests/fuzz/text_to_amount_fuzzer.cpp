// TextToAmount on arbitrary text: it must never fail, and what it reads must read back the same
// when written out again, and round to the nearest whole number.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "print/amount.h"

namespace {

QString written(Amount amount) {
    const qint64 value = amount.tenThousandths;
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / Amount::kOne)
        .arg(magnitude % Amount::kOne, 4, 10, QLatin1Char('0'));
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the locale's decimal separator.
    const QString decimalPoint = data[0] % 2 == 0 ? QStringLiteral(".") : QStringLiteral(",");
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const Amount amount = TextToAmount(text, decimalPoint);
    check(TextToAmount(written(amount).replace(QLatin1Char('.'), decimalPoint), decimalPoint) ==
          amount);
    const qint64 whole = RoundHalfAway(amount);
    if (whole > -2000000000 && whole < 2000000000) {
        const qint64 distance = amount.tenThousandths - whole * Amount::kOne;
        check(distance >= -Amount::kOne / 2 && distance <= Amount::kOne / 2);
    }
    return 0;
}

// TextToAmount on arbitrary text: it must never fail, and what it reads must read back the same
// when written out again, and round to the nearest whole number. The slips' amount format of it
// must be the whole number, halves to even, grouped by three and padded in front, never cut.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "text/amount_text.h"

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

// The whole number nearest to amount, halves to the even one, as a sign and decimal digits.
QString wholeHalfEven(Amount amount) {
    const qint64 value = amount.tenThousandths;
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    quint64 whole = magnitude / Amount::kOne;
    const quint64 rest = magnitude % Amount::kOne;
    if (rest > Amount::kOne / 2 || (rest == Amount::kOne / 2 && whole % 2 == 1)) {
        ++whole;
    }
    return (value < 0 && whole != 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
}

void checkFormat(Amount amount) {
    const QString text = formatWholeAmount(amount, QStringLiteral(","), kSlipAmountWidth);
    const QString number = text.trimmed();
    check(text.size() >= kSlipAmountWidth);
    check(text.size() == kSlipAmountWidth || number == text);
    check(text.endsWith(number));
    // Groups of exactly three digits after the first.
    const QStringList groups = QString(number).remove(QLatin1Char('-')).split(QLatin1Char(','));
    check(!groups.front().isEmpty() && groups.front().size() <= 3);
    for (qsizetype i = 1; i < groups.size(); ++i) {
        check(groups.at(i).size() == 3);
    }
    check(QString(number).remove(QLatin1Char(',')) == wholeHalfEven(amount));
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
    checkFormat(amount);
    const qint64 whole = RoundHalfAway(amount);
    if (whole > -2000000000 && whole < 2000000000) {
        const qint64 distance = amount.tenThousandths - whole * Amount::kOne;
        check(distance >= -Amount::kOne / 2 && distance <= Amount::kOne / 2);
    }
    return 0;
}

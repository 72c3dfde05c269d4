#include "print/revenue_stamp.h"

#include <array>

#include "text/amount_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Bracket {
    qint64 upToYen;  ///< the largest amount of the bracket, in whole yen
    int stampYen;
};

// The stamp duty on receipts for sales, by the amount stated.
constexpr std::array<Bracket, 14> kBrackets{{
    {49'999, 0},
    {1'000'000, 200},
    {2'000'000, 400},
    {3'000'000, 600},
    {5'000'000, 1'000},
    {10'000'000, 2'000},
    {20'000'000, 4'000},
    {30'000'000, 6'000},
    {50'000'000, 10'000},
    {100'000'000, 20'000},
    {200'000'000, 40'000},
    {300'000'000, 60'000},
    {500'000'000, 100'000},
    {1'000'000'000, 150'000},
}};
constexpr int kLargestStamp = 200'000;

}  // namespace

int revenueStampYen(Amount receiptAmount, Amount statedTax) {
    const qint64 judged = receiptAmount.tenThousandths - statedTax.tenThousandths;
    // A fraction of a yen below a bracket's end still lies in that bracket.
    const qint64 wholeYen = judged / Amount::kOne + (judged % Amount::kOne > 0 ? 1 : 0);
    for (const Bracket& bracket : kBrackets) {
        if (wholeYen <= bracket.upToYen) {
            return bracket.stampYen;
        }
    }
    return kLargestStamp;
}

QString revenueStampTip(int stampYen) {
    if (stampYen <= 200) {
        return {};
    }
    return u"収入印紙 %1 円が必要です"_s.arg(groupedByThree(QString::number(stampYen), u","));
}

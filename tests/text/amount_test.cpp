#include <gtest/gtest.h>

#include <limits>

#include "text/amount_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TextToAmount, ReadsDecimalNumbersInTenThousandths) {
    const struct {
        QString text;
        QString decimalPoint;
        qint64 expected;
    } cases[] = {
        {u"1234567"_s, u"."_s, 12345670000},
        {u"-12345"_s, u"."_s, -123450000},
        {u"+2.5"_s, u"."_s, 25000},
        {u"1.5"_s, u"."_s, 15000},
        {u".5"_s, u"."_s, 5000},
        {u"7."_s, u"."_s, 70000},
        {u"  42 \t"_s, u"."_s, 420000},
        {u"0.00005"_s, u"."_s, 0},   // tie on the fifth decimal goes to the even 0
        {u"0.00015"_s, u"."_s, 2},   // ... and to the even 2
        {u"0.000051"_s, u"."_s, 1},  // past the tie
        {u"-0.00015"_s, u"."_s, -2},
        {u"1,25"_s, u","_s, 12500},  // the locale's decimal comma
        {u"1.25"_s, u","_s, 0},      // a point where the locale writes a comma
        {u"1,234"_s, u"."_s, 0},     // thousands separators are no part of a value
        {u""_s, u"."_s, 0},
        {u"-"_s, u"."_s, 0},
        {u"."_s, u"."_s, 0},
        {u"1.2.3"_s, u"."_s, 0},
        {u"12a"_s, u"."_s, 0},
        {u"¥100"_s, u"."_s, 0},
        {u"１２"_s, u"."_s, 0},  // full-width digits are not read
        {u"922337203685477.5807"_s, u"."_s, std::numeric_limits<qint64>::max()},
        {u"922337203685477.5808"_s, u"."_s, 0},  // beyond the range
        {u"99999999999999999999"_s, u"."_s, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToAmount(c.text, c.decimalPoint).tenThousandths, c.expected)
            << c.text.toStdString();
    }
}

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
    const struct {
        qint64 tenThousandths;
        int expected;
    } cases[] = {
        {24975000, 2498},
        {24974999, 2497},
        {12487500, 1249},
        {5000, 1},
        {4999, 0},
        {-5000, -1},
        {-4999, 0},
        {-24975000, -2498},
        {0, 0},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<qint64>::min(), std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfAway({c.tenThousandths}), c.expected) << c.tenThousandths;
    }
}

TEST(DivideHalfEven, RoundsToNearestWithTiesToTheEvenQuotientOnBothSidesOfZero) {
    const struct {
        qint64 numerator;
        qint64 denominator;
        qint64 expected;
    } cases[] = {
        {5, 2, 2},   {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4}, {2, 3, 1},
        {-2, 3, -1}, {1, 3, 0}, {-1, 3, 0},  {0, 7, 0},   {2030000, 160, 12688},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qint64(divideHalfEven(c.numerator, c.denominator)), c.expected)
            << c.numerator << " / " << c.denominator;
    }
    // Products of two amounts lie beyond 64 bits and still divide exactly.
    const WideAmount large = WideAmount(std::numeric_limits<qint64>::max()) * 3;
    EXPECT_TRUE(divideHalfEven(large, 3) == std::numeric_limits<qint64>::max());
}

}  // namespace

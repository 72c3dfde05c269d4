#include <gtest/gtest.h>

#include <limits>

#include "print/a5_layouts.h"
#include "text/amount_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SlipAmountText, WholeNumberHalvesToEvenGroupedAndPaddedToElevenNeverCut) {
    const NumberFormat japanese{u"."_s, u","_s};
    const struct {
        QString value;
        QString printed;
    } cases[] = {
        {u"1.5"_s, u"          2"_s},
        {u"2.5"_s, u"          2"_s},
        {u"3.5"_s, u"          4"_s},
        {u"2.5001"_s, u"          3"_s},
        {u"0.5"_s, u"          0"_s},
        {u"-2.5"_s, u"         -2"_s},
        {u"-0.4"_s, u"          0"_s},  // rounds to zero: no "-0"
        {u"-0.5"_s, u"          0"_s},
        {u"999.5"_s, u"      1,000"_s},
        {u"1234567"_s, u"  1,234,567"_s},
        {u"12345"_s, u"     12,345"_s},
        {u"-12345"_s, u"    -12,345"_s},
        {u"123"_s, u"        123"_s},
        {u"1000"_s, u"      1,000"_s},
        {u""_s, u"          0"_s},
        {u"-"_s, u"          0"_s},
        {u"abc"_s, u"          0"_s},
        {u"1,000"_s, u"          0"_s},  // a value text never holds a separator
        {u"99999999"_s, u" 99,999,999"_s},
        {u"-99999999"_s, u"-99,999,999"_s},
        {u"999999999"_s, u"999,999,999"_s},
        {u"1000000000"_s, u"1,000,000,000"_s},
        {u"-999999999.5"_s, u"-1,000,000,000"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slipAmountText(c.value, japanese), c.printed) << c.value.toStdString();
    }
}

TEST(SlipAmountText, UsesTheLocaleSeparators) {
    EXPECT_EQ(slipAmountText(u"1234567,5"_s, {u","_s, u"."_s}), u"  1.234.568"_s);
    EXPECT_EQ(slipAmountText(u"1234567.5"_s, {u","_s, u"."_s}), u"          0"_s);
    EXPECT_EQ(slipAmountText(u"-1234567"_s, {u"."_s, u"\u202f"_s}), u" -1\u202f234\u202f567"_s);
    EXPECT_EQ(slipAmountText(u"1234567"_s, {u"."_s, u""_s}), u"    1234567"_s);
}

TEST(FormatWholeAmount, HoldsTheWholeRangeOfAmounts) {
    EXPECT_EQ(formatWholeAmount({std::numeric_limits<qint64>::max()}, u","_s, kSlipAmountWidth),
              u"922,337,203,685,478"_s);
    EXPECT_EQ(formatWholeAmount({std::numeric_limits<qint64>::min()}, u","_s, kSlipAmountWidth),
              u"-922,337,203,685,478"_s);
    EXPECT_EQ(formatWholeAmount({25000}, u","_s, 0), u"2"_s);
}

}  // namespace

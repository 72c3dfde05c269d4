#include <gtest/gtest.h>

#include "text/num_value_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct CleanCase {
    const char16_t* input;
    const char16_t* expected;
};

// The value text a field holds after an assignment: cleaned, then leading zeros trimmed.
QString assigned(const QString& text, const NumFormat& format = {}) {
    return TrimZero(FilterText(text, format));
}

TEST(NumValueText, AssignmentCleansToAValueText) {
    const CleanCase cases[] = {
        {u"1,234,567", u"1234567"},
        {u"１２３", u"123"},
        {u"12a34", u"12"},
        {u"--5", u"-"},
        {u"1234567890", u"123456789"},
        {u"-1234567890", u"-123456789"},
        {u"1234567890.5", u""},
        {u"1.23456", u"1.234"},
        {u"0012", u"12"},
        {u".5", u"0.5"},
        {u"－１２．５", u"-12.5"},
        {u"1，000", u"1000"},
        {u"12.3.4", u"12.3"},
        {u"5-", u"5"},
        {u"", u""},
        {u"abc", u""},
        {u",-5", u""},
    };
    for (const CleanCase& c : cases) {
        EXPECT_EQ(assigned(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
    }
}

TEST(NumValueText, CleaningFollowsTheLengthSettings) {
    NumFormat noDecimals;
    noDecimals.decimalLength = 0;
    EXPECT_EQ(FilterText(u"12.5"_s, noDecimals), u"12"_s);

    NumFormat noMinus;
    noMinus.minus = false;
    EXPECT_EQ(FilterText(u"-5"_s, noMinus), u""_s);

    NumFormat threeDigits;
    threeDigits.integerLength = 3;
    EXPECT_EQ(FilterText(u"12345"_s, threeDigits), u"123"_s);
    EXPECT_EQ(FilterText(u"1234.5"_s, threeDigits), u""_s);
}

// Whether cleaning would cut digits off the number for the lengths, as a paste must not.
TEST(NumValueText, ExceedsLengthsCountsTheDigitsTheLengthsWouldCut) {
    NumFormat noDecimals;
    noDecimals.decimalLength = 0;
    NumFormat noMinus;
    noMinus.minus = false;
    const struct {
        const char16_t* text;
        NumFormat format;
        bool exceeds;
    } cases[] = {
        {u"123456789", {}, false},
        {u"1234567890", {}, true},
        {u"-123456789", {}, false},  // the sign is not a digit
        {u"123,456,789", {}, false},
        {u"１２３，４５６，７８９", {}, false},
        {u"１２３４５６７８９０", {}, true},
        {u"1234567890.5", {}, true},
        {u"1.234", {}, false},
        {u"1.2345", {}, true},
        {u"12.5", noDecimals, true},
        {u"12.", noDecimals, false},
        {u"1234567890abc", {}, true},
        {u"12abc34567890", {}, false},  // the number ends at the letter
        {u"1.2.345", {}, false},        // and at a second point
        {u"5-1234567890", {}, false},   // and at a sign that is not first
        {u"-1234567890", noMinus, false},
        {u"", {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExceedsLengths(QString::fromUtf16(c.text), c.format), c.exceeds)
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(NumValueText, TrimZero) {
    const CleanCase cases[] = {
        {u"007", u"7"}, {u"000", u"0"}, {u"00.5", u"0.5"},      {u".5", u"0.5"}, {u"-0", u"-0"},
        {u"-", u"-"},   {u"", u""},     {u"-007.50", u"-7.50"}, {u"0.", u"0."},  {u"10", u"10"},
    };
    for (const CleanCase& c : cases) {
        EXPECT_EQ(TrimZero(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
    }
}

TEST(NumValueText, DisplayGroupsDigitsAndKeepsTheSign) {
    const NumFormat defaults;
    EXPECT_EQ(MakeValText(u"1234567"_s, defaults), u"1,234,567"_s);
    EXPECT_EQ(MakeValText(u"123"_s, defaults), u"123"_s);
    EXPECT_EQ(MakeValText(u"-1234.5678"_s, defaults), u"-1,234.5678"_s);
    EXPECT_EQ(MakeValText(u"12."_s, defaults), u"12."_s);
    EXPECT_EQ(MakeValText(u"-"_s, defaults), u"-"_s);
    EXPECT_EQ(MakeValText(u""_s, defaults), u""_s);

    NumFormat noComma;
    noComma.comma = false;
    EXPECT_EQ(MakeValText(u"1234567"_s, noComma), u"1234567"_s);
}

TEST(NumValueText, DisplayWithFixedDecimalsAndMarks) {
    NumFormat fixed;
    fixed.decimalFixed = true;
    fixed.decimalLength = 2;
    EXPECT_EQ(MakeValText(u"5"_s, fixed), u"5.00"_s);
    EXPECT_EQ(MakeValText(u"1.2"_s, fixed), u"1.20"_s);
    EXPECT_EQ(MakeValText(u""_s, fixed), u"0.00"_s);
    EXPECT_EQ(MakeValText(u"-"_s, fixed), u"-0.00"_s);
    EXPECT_EQ(MakeValText(u"1.239"_s, fixed), u"1.23"_s);

    NumFormat marks;
    marks.leftMark = u"¥"_s;
    marks.rightMark = u"円"_s;
    EXPECT_EQ(MakeValText(u"-1000"_s, marks), u"¥-1,000円"_s);
    EXPECT_EQ(MakeValText(u""_s, marks), u""_s);
}

}  // namespace

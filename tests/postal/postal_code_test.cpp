// Postal codes as people type them.
#include <gtest/gtest.h>

#include "postal/postal_code.h"

using namespace Qt::Literals::StringLiterals;

TEST(PostalCodeTest, ReadsTheSevenDigitsHoweverWritten) {
    const struct {
        QString text;
        // The code is held as a number, so leading zeros vanish: 0010000 becomes 10000. Blanks,
        // the postal mark and the long vowel mark used as a hyphen are accepted, but a hyphen must
        // follow the third digit.
        std::optional<quint32> code;
    } cases[] = {
        {u"1000001"_s, 1000001},
        {u"100-0001"_s, 1000001},
        {u"１００－０００１"_s, 1000001},
        {u"１０００００１"_s, 1000001},
        {u"〒100-0001"_s, 1000001},
        {u"〒 ０６０ー００４２ "_s, 600042},
        {u"0010000"_s, 10000},
        {u""_s, std::nullopt},
        {u"100-001"_s, std::nullopt},   // six digits
        {u"10000011"_s, std::nullopt},  // eight
        {u"1000-001"_s, std::nullopt},  // hyphen in the wrong place
        {u"100--0001"_s, std::nullopt},
        {u"100-0001東京都"_s, std::nullopt},
        {u"ABC-DEFG"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsePostalCode(c.text), c.code) << c.text.toStdString();
    }
}

TEST(PostalCodeTest, FormatsWithHyphenAndLeadingZeros) {
    EXPECT_EQ(formatPostalCode(1000001), u"100-0001"_s);
    EXPECT_EQ(formatPostalCode(600042), u"060-0042"_s);
    // Padding to seven digits comes before the hyphen: 10000 becomes 0010000, then 001-0000.
    EXPECT_EQ(formatPostalCode(10000), u"001-0000"_s);
}

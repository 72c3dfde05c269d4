#include "carrier/carrier_text.h"

#include <gtest/gtest.h>

#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct CharsetCase {
    char32_t c;
    bool jis;
    bool cp932;
};

class CharsetTest : public testing::TestWithParam<CharsetCase> {};

TEST_P(CharsetTest, KnowsTheLabelSystemsSetFromCodePage932) {
    const CharsetCase& t = GetParam();
    EXPECT_EQ(inCharset(t.c, CarrierCharset::JisX0208), t.jis) << std::hex << uint(t.c);
    EXPECT_EQ(inCharset(t.c, CarrierCharset::Cp932), t.cp932) << std::hex << uint(t.c);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CharsetTest,
    testing::Values(CharsetCase{U'高', true, true}, CharsetCase{U'崎', true, true},
                    CharsetCase{U'あ', true, true}, CharsetCase{U'ア', true, true},
                    CharsetCase{U'ｱ', true, true}, CharsetCase{U'A', true, true},
                    CharsetCase{U'～', true, true}, CharsetCase{U'〜', true, true},
                    CharsetCase{U'熙', true, true},   // the last kanji of level 2 (EA A4)
                    CharsetCase{U'\U00009AD9', false, true},  // 髙, IBM's extension
                    CharsetCase{U'\U0000FA11', false, true},  // 﨑
                    CharsetCase{U'①', false, true},           // NEC's row 13
                    CharsetCase{U'㈱', false, true},
                    CharsetCase{U'\U00020BB7', false, false},  // 𠮷, not in code page 932
                    CharsetCase{U'é', false, false}, CharsetCase{U'\t', false, false},
                    CharsetCase{U'\U0000E000', false, true}));  // the user's area

TEST(CommonSubstitute, EveryStandInIsOfTheSetAndReplacesACharacterOutsideIt) {
    int found = 0;
    for (char32_t c = 0x2000; c < 0x30000; ++c) {
        const QStringView substitute = commonSubstitute(c);
        if (substitute.isEmpty()) {
            continue;
        }
        ++found;
        EXPECT_FALSE(inCharset(c, CarrierCharset::JisX0208)) << std::hex << uint(c);
        forEachCodePoint(substitute, [c](char32_t s, qsizetype, qsizetype) {
            EXPECT_TRUE(inCharset(s, CarrierCharset::JisX0208)) << std::hex << uint(c);
        });
    }
    EXPECT_GE(found, 10);
    EXPECT_EQ(commonSubstitute(U'\U00009AD9'), u"高");
    EXPECT_EQ(commonSubstitute(U'\U00020BB7'), u"吉");
    EXPECT_TRUE(commonSubstitute(U'高').isEmpty());
}

TEST(WidthUnits, CountsOneByteCharactersHalf) {
    EXPECT_EQ(widthUnits(u"東京都"), 6);
    EXPECT_EQ(widthUnits(u"1-2-3"), 5);
    EXPECT_EQ(widthUnits(u"ｱｲｳ"), 3);
    EXPECT_EQ(widthUnits(u"\U00020BB7野"), 4);  // a surrogate pair is one character
    EXPECT_EQ(widthUnits(u""), 0);
}

TEST(WidthForms, WidenAndNarrowAsTheFieldsWrite) {
    EXPECT_EQ(widenHalfWidthKana(u"ｶﾞｰﾃﾞﾝﾊﾟﾚｽ 101"), u"ガーデンパレス 101");
    EXPECT_EQ(widenHalfWidthKana(u"①ﾏﾝｼｮﾝ㈱"), u"①マンション㈱");
    EXPECT_EQ(toFullWidth(u"A-1 ｺｰﾎﾟ"), u"Ａ－１\u3000コーポ");
    EXPECT_EQ(toHalfWidth(u"０３－１２３４"), u"03-1234");
}

}  // namespace

#include <gtest/gtest.h>

#include <QString>

#include "import/count_word.h"
#include "import/text_fold.h"
#include "tests/support/qstring_printer.h"
#include "text/str_to_int.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The long vowel mark ー becomes ｰ while the full-width hyphen － becomes a plain "-", so the two
// ways of writing a telephone number stay different after folding. Voiced kana turn into a base
// and a separate mark, two characters for one.
TEST(ZenToHan, FoldsEveryRowOfTheTable) {
    const struct {
        QString full;
        QString half;
    } cases[] = {
        {u"ＡＢＣａｂｃ！＂＃＠．，：～＼"_s, u"ABCabc!\"#@.,:~\\"_s},
        {u"０３－１２３４－５６７８"_s, u"03-1234-5678"_s},
        {u"０３ー１２３４ー５６７８"_s, u"03ｰ1234ｰ5678"_s},
        {u"〒１００－０００１"_s, u"〒100-0001"_s},
        {u"ヤマダ　タロウ"_s, u"ﾔﾏﾀﾞ ﾀﾛｳ"_s},
        {u"￠￡￢￣￤￥￦"_s, u"¢£¬¯¦¥₩"_s},
        {u"。「」、・"_s, u"｡｢｣､･"_s},
        {u"ヲァィゥェォャュョッー"_s, u"ｦｧｨｩｪｫｬｭｮｯｰ"_s},
        {u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"_s,
         u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ"_s},
        {u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ"_s,
         u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞｳﾞ"_s},
        {u"パピプペポ"_s, u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"_s},
        // Without a half-width form: kept.
        {u"〒℡−‐ひらがな漢字〜"_s, u"〒℡−‐ひらがな漢字〜"_s},
        // Left open by the table: ヷ and ヺ have half-width bases, the others none; the marks
        // alone or combining become the half-width marks; quotes, arrows, circles stay.
        {u"ヷヺ"_s, u"ﾜﾞｦﾞ"_s},
        {u"ヮヰヱヵヶヸヹ"_s, u"ヮヰヱヵヶヸヹ"_s},
        {u"゛゜カ\u3099ハ\u309A"_s, u"ﾞﾟｶﾞﾊﾟ"_s},
        {u"“”‘’←→○■│"_s, u"“”‘’←→○■│"_s},
        {u"｟｠"_s, u"⦅⦆"_s},
        // Already half-width: unchanged.
        {u"ｶﾞ 03-1234 ｰ"_s, u"ｶﾞ 03-1234 ｰ"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZenToHan(c.full), c.half) << qPrintable(c.full);
    }
}

TEST(ZenToHan, SevenCharactersBecomeEight) {
    // Only ダ grows, into ﾀ and ﾞ; the other six characters, the blank included, stay single. The
    // result can therefore be longer than the input.
    EXPECT_EQ(ZenToHan(u"ヤマダ　タロウ").size(), 8);
}

TEST(ZenToHan, NeverCutsALongText) {
    // The growing character stands last, so a result limited to the input's length of 301 would
    // lose its voiced mark; the full result has 302.
    const QString full = QString(300, u'０') + u"ガ"_s;
    EXPECT_EQ(ZenToHan(full), QString(300, u'0') + u"ｶﾞ"_s);
}

TEST(ZenToHan, FoldingAFoldedTextChangesNothing) {
    // Covers each single UTF-16 code unit, surrogates included. The counter is wider than 16 bits
    // because a char16_t would wrap after 0xFFFF and the loop would never end.
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QString once = ZenToHan(QString(QChar(char16_t(u))));
        ASSERT_EQ(ZenToHan(once), once) << std::hex << unsigned(u);
    }
    // A lone surrogate passes as it is.
    EXPECT_EQ(ZenToHan(u"a\xD800"
                       "b"),
              u"a\xD800"
              "b"_s);
}

// A match uses up its characters: "aaa" holds "aa" once, "aaaa" twice. Case and width must agree,
// and an empty word counts as 0 instead of matching everywhere.
TEST(CountWord, CountsLeftmostWithoutOverlap) {
    const struct {
        QString text;
        QString word;
        qsizetype count;
    } cases[] = {
        {u"aaa"_s, u"aa"_s, 1},          {u"aaaa"_s, u"aa"_s, 2},
        {u"1-1-1"_s, u"-"_s, 2},         {u"ＴＥＬ"_s, u"TEL"_s, 0},
        {u"TEL"_s, u"tel"_s, 0},         {u"東京都　一丁目1-1"_s, u"1"_s, 2},
        {u"example.com"_s, u".co"_s, 1}, {u"example.com"_s, u".com"_s, 1},
        {u"ab"_s, u"abc"_s, 0},          {QString(), u"a"_s, 0},
        {u"abc"_s, QString(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountWord(c.text, c.word), c.count)
            << qPrintable(c.text) << " / " << qPrintable(c.word);
    }
}

// The whole text has to be a number in half-width digits with at most a sign; blanks, commas and
// trailing letters give 0. Values beyond 32 bits also give 0 and are not clamped, so a caller
// cannot tell them from a real zero.
TEST(StrToIntOrZero, ReadsDecimalIntegersAndGivesZeroForTheRest) {
    const struct {
        QString text;
        std::int32_t value;
    } cases[] = {
        {QString(), 0},
        {u"12"_s, 12},
        {u"1.5"_s, 0},
        {u"-1"_s, -1},
        {u"+7"_s, 7},
        {u"0012"_s, 12},
        {u"2147483647"_s, 2147483647},
        {u"2147483648"_s, 0},
        {u"-2147483648"_s, -2147483647 - 1},
        {u"-2147483649"_s, 0},
        {u"99999999999999999999"_s, 0},
        {u"-"_s, 0},
        {u" 12"_s, 0},
        {u"12a"_s, 0},
        {u"１２"_s, 0},
        {u"1,234"_s, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToIntOrZero(c.text), c.value) << qPrintable(c.text);
    }
}

TEST(Trim, ControlsAndBlanks) {
    const struct {
        QString text;
        QString controls;  // without the characters up to U+0020 at either end
        QString blanks;    // TrimBlanks
    } cases[] = {
        {u" \t山田 太郎\r "_s, u"山田 太郎"_s, u"山田 太郎"_s},
        {u"　 山田　太郎 　"_s, u"　 山田　太郎 　"_s, u"山田　太郎"_s},
        {u"\t　x"_s, u"　x"_s, u"x"_s},
        {u"　\tx\t　"_s, u"　\tx\t　"_s, u"\tx\t"_s},
        {u"　 　"_s, u"　 　"_s, QString()},
        {u"\xA0x"_s, u"\xA0x"_s, u"\xA0x"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimSpaceAndControls(c.text).toString(), c.controls) << qPrintable(c.text);
        // TrimBlanks acts like two passes, first spaces and controls, then blanks of both widths.
        // In the fourth case the tabs sit inside full-width blanks, so they are uncovered only by
        // the second pass and stay.
        EXPECT_EQ(TrimBlanks(c.text), c.blanks) << qPrintable(c.text);
    }
    // Only the front is trimmed; the blank at the end stays.
    EXPECT_EQ(TrimLeftSpaceAndControls(u" \tx "), u"x "_s);
}

}  // namespace

/*
 * Drives the steps that find the postal code and the telephone number among the work lines.
 * ZipTelCheck judges one text, OneLine splits a leading postal code off its line, and ZipTelPass
 * takes the values and empties the lines that held them. The last two change the lines in place,
 * and OneLine has to run first, because a code followed by a street is no number line until it is
 * split.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "import/zip_tel.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills the lines from the front and leaves the remainder empty, which gives OneLine room for what
// it splits off. The given list must not be longer than WorkLines.
WorkLines lines(const QStringList& given) {
    WorkLines w;
    for (qsizetype k = 0; k < given.size(); ++k) {
        w[k] = given.at(k);
    }
    return w;
}

// Drops empty lines at the end only; those in front or between stay, so a comparison also checks
// the position of each line.
QStringList shown(const WorkLines& w) {
    QStringList list(w.begin(), w.end());
    while (!list.isEmpty() && list.back().isEmpty()) {
        list.removeLast();
    }
    return list;
}

TEST(ZipTelCheck, CountsDigitCharactersOnly) {
    using enum ZipTelVerdict;
    // The length decides, not where the hyphens stand: eight characters make a postal code, even
    // "12345678", while seven or ten bare digits are nothing and eleven are a telephone number.
    // Blanks at the ends are ignored, but one inside, a bracket, ｰ or − spoils the text.
    const struct {
        QString text;
        ZipTelVerdict verdict;
    } cases[] = {
        {u"100-0001"_s, PostalCode},
        {u"1000-001"_s, PostalCode},
        {u"12345678"_s, PostalCode},
        {u"１００－０００１"_s, PostalCode},
        {u"10０-０001"_s, PostalCode},
        {u" 100-0001\t"_s, PostalCode},
        {u"1000001"_s, None},
        {u"03-0000-0000"_s, Telephone},
        {u"090-0000-0000"_s, Telephone},
        {u"00000000000"_s, Telephone},
        {u"0000000000"_s, None},
        {u"+81-3-0000-0000"_s, Telephone},
        {u"03 0000 0000"_s, None},
        {u"(03)0000-0000"_s, None},
        {u"03ｰ0000ｰ0000"_s, None},
        {u"03−0000−0000"_s, None},
        {u"〒100-0001"_s, None},
        {QString(), None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZipTelCheck(c.text), c.verdict) << qPrintable(c.text);
    }
}

// The first eight characters are tried as a postal code. "03-0000-0000" leaves a rest of only
// four, too short to split, so it stays whole; "090-0000-0000(携帯)" leaves nine and is cut inside
// the number.
TEST(OneLine, SplitsALeadingPostalCodeOffItsLine) {
    const struct {
        QStringList before;
        QStringList after;
    } cases[] = {
        // The rest, with its blank, goes to the first empty line after it.
        {{u"100-0001 東京都港区1-1"_s, u"山田 太郎"_s},
         {u"100-0001"_s, u"山田 太郎"_s, u" 東京都港区1-1"_s}},
        // A line of blanks counts as empty.
        {{u"100-0001 東京都港区1-1"_s, u"  "_s, u"山田"_s},
         {u"100-0001"_s, u" 東京都港区1-1"_s, u"山田"_s}},
        // Too short a rest: no split.
        {{u"100-0001 東京"_s}, {u"100-0001 東京"_s}},
        {{u"03-0000-0000"_s}, {u"03-0000-0000"_s}},
        {{u"090-0000-0000(携帯)"_s}, {u"090-0000"_s, u"-0000(携帯)"_s}},
        // The line that took the rest is visited in its turn.
        {{u"100-0001200-0002 東京都港区1-1"_s},
         {u"100-0001"_s, u"200-0002"_s, u" 東京都港区1-1"_s}},
        // No empty line after it: the rest is dropped.
        {{u"a"_s, u"100-0001 東京都港区1-1"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s},
         {u"a"_s, u"100-0001"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s}},
        {{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"100-0001 東京都港区1-1"_s},
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"100-0001"_s}},
    };
    for (const auto& c : cases) {
        // Each case needs fresh lines because OneLine changes them in place.
        WorkLines w = lines(c.before);
        OneLine(w);
        EXPECT_EQ(shown(w), c.after) << qPrintable(c.before.join(u" | "));
    }
}

TEST(OneLine, KeepsEightyCodeUnitsOfTheRest) {
    // The rest has 100 characters, of which the last 20 are lost.
    WorkLines w = lines({u"100-0001"_s + QString(100, u'あ')});
    OneLine(w);
    EXPECT_EQ(w[0], u"100-0001"_s);
    EXPECT_EQ(w[1], QString(80, u'あ'));

    // A character of two code units standing across the cut is not left half.
    w = lines({u"100-0001"_s + QString(79, u'あ') + u"𠮷い"_s});
    OneLine(w);
    EXPECT_EQ(w[1], QString(79, u'あ'));
}

TEST(ZipTelPass, TakesTheFirstOfEachAndEmptiesEveryNumberLine) {
    WorkLines w = lines({u"100-0001"_s, u"東京都"_s, u" 03-0000-0000 "_s, u"200-0002"_s,
                         u"06-0000-0000"_s, u"山田 太郎"_s});
    // The second code and the second telephone number are not returned, yet their lines are
    // emptied too, so they cannot turn up later as address or name. The other lines keep their
    // places.
    const ZipTel found = ZipTelPass(w);
    EXPECT_EQ(found.zip, u"100-0001"_s);
    EXPECT_EQ(found.tel, u"03-0000-0000"_s);
    EXPECT_EQ(shown(w), (QStringList{{}, u"東京都"_s, {}, {}, {}, u"山田 太郎"_s}));
}

TEST(ZipTelPass, AMobileNumberWithANoteGivesUpItsHeadAsAPostalCode) {
    WorkLines alone = lines({u"090-0000-0000(携帯)"_s});
    OneLine(alone);
    EXPECT_EQ(ZipTelPass(alone).zip, u"090-0000"_s);
    EXPECT_EQ(shown(alone), (QStringList{{}, u"-0000(携帯)"_s}));

    // The first line already supplies the postal code, so the head 090-0000 is a second one and is
    // thrown away. What is left, -0000(携帯), is no telephone number, and the field stays empty.
    WorkLines after = lines({u"100-0001"_s, u"090-0000-0000(携帯)"_s});
    OneLine(after);
    const ZipTel found = ZipTelPass(after);
    EXPECT_EQ(found.zip, u"100-0001"_s);
    EXPECT_TRUE(found.tel.isEmpty());
    EXPECT_EQ(shown(after), (QStringList{{}, {}, u"-0000(携帯)"_s}));
}

}  // namespace

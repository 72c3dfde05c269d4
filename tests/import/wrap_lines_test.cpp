#include <gtest/gtest.h>

#include <QStringList>

#include "import/wrap_lines.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Ten units per code unit, a hundred per row: ten code units fit in a row.
const WrapMeasure kTenPerRow{[](QStringView text) { return qreal(text.size() * 10); }, 100};

TEST(WrapLines, BreaksOnlyWhereTheLineWouldOverflow) {
    const struct {
        QString line;
        QStringList rows;
    } cases[] = {
        {u"abcdefghij"_s, {u"abcdefghij"_s}},
        {u"abcdefghijklmno"_s, {u"abcdefghij"_s, u"klmno"_s}},
        // After the last blank that fits.
        {u"abc defgh ijk"_s, {u"abc defgh"_s, u"ijk"_s}},
        {u"ab cd ef gh ij"_s, {u"ab cd ef"_s, u"gh ij"_s}},
        // A blank at the end of a row takes no room.
        {u"abcdefghij klm"_s, {u"abcdefghij"_s, u"klm"_s}},
        {u"abcdefghij     klm"_s, {u"abcdefghij"_s, u"klm"_s}},
        // A word longer than a row is cut after the last character that fits.
        {u"ab cdefghijklmnop"_s, {u"ab"_s, u"cdefghijkl"_s, u"mnop"_s}},
        // Full-width blanks are not places to break.
        {u"あいう　えおかきくけこさし"_s, {u"あいう　えおかきくけ"_s, u"こさし"_s}},
        // Two code units make one character: never cut in two.
        {u"𠮷𠮷𠮷𠮷𠮷𠮷"_s, {u"𠮷𠮷𠮷𠮷𠮷"_s, u"𠮷"_s}},
        // A base and its voiced mark stay together.
        {u"ｱｲｳｴｵｶｷｸｹｶﾞｷ"_s, {u"ｱｲｳｴｵｶｷｸｹ"_s, u"ｶﾞｷ"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrapLines({c.line}, kTenPerRow), c.rows) << qPrintable(c.line);
    }
}

TEST(WrapLines, ACharacterWiderThanARowStillMakesProgress) {
    const WrapMeasure narrow{[](QStringView text) { return qreal(text.size() * 10); }, 5};
    EXPECT_EQ(WrapLines({u"abc"_s}, narrow), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST(WrapLines, ReadsBackSixteenRowsAtMost) {
    const QStringList lines{QString(100, u'a'), QString(100, u'b'), u"c"_s};
    const QStringList rows = WrapLines(lines, kTenPerRow);
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows.at(9), QString(10, u'a'));
    EXPECT_EQ(rows.at(15), QString(10, u'b'));

    // An empty line takes a row of its own.
    QStringList withEmpty(15);
    withEmpty.append(u"x"_s);
    withEmpty.append(u"y"_s);
    EXPECT_EQ(WrapLines(withEmpty, kTenPerRow), QStringList{u"x"_s});
}

TEST(WrapLines, MeasuresAFewTimesPerRowOnALongLine) {
    int measured = 0;
    const WrapMeasure counting{[&measured](QStringView text) {
                                   ++measured;
                                   return qreal(text.size() * 10);
                               },
                               100};
    const QStringList rows = WrapLines({QString(100000, u'a')}, counting);
    EXPECT_EQ(rows.size(), 16);
    EXPECT_LT(measured, 16 * 12);
}

}  // namespace

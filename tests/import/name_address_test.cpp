/*
 * Checks how cleaned lines are sorted into prefecture, two address lines and a name. A line that
 * is exactly a prefecture is recognised as such, and other lines are weighed by a score that
 * counts signs of an address. The sorting pass goes through the lines in order and fills each
 * field once, so the order of the input decides what is kept.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "import/name_address.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(IsPrefecture, OnlyAWholeLine) {
    for (const QStringView name : {u"北海道", u"東京都", u"神奈川県", u"京都府", u"沖縄県"}) {
        EXPECT_TRUE(IsPrefecture(name)) << name.toString().toStdString();
    }
    // The short forms without 都 or 府, a leading blank and an empty line are all refused, so
    // callers have to trim first.
    for (const QStringView text : {u"東京", u"東京都千代田区", u" 東京都", u"", u"京都"}) {
        EXPECT_FALSE(IsPrefecture(text)) << text.toString().toStdString();
    }
}

TEST(AddressScore, CountsEveryWordOnItsOwn) {
    const struct {
        QString text;
        // The first two rows differ by 東京都 alone, which adds 1: 5 against 4. A digit counts each
        // time it occurs, so 1000001 reaches 7. A personal name in Latin letters can score as
        // well, here 1.
        qsizetype score;
    } cases[] = {
        {u"東京都千代田区千代田1-1"_s, 5},
        {u"千代田区千代田1-1"_s, 4},
        {u"サンプルビル3F"_s, 3},
        {u"ｻﾝﾌﾟﾙﾏﾝｼｮﾝ101"_s, 4},
        {u"中学校"_s, 2},
        {u"港区"_s, 1},
        {u"1000001"_s, 7},
        {u"Francesca Smith"_s, 1},
        {u"山田 太郎 様"_s, 0},
        {u"株式会社サンプル商事"_s, 0},
        {u"渋谷郵便局留"_s, 2},
        {u"コーポ２０１号"_s, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddressScore(c.text), c.score) << qPrintable(c.text);
    }
}

TEST(NameAddrPass, SortsLinesIntoPrefectureAddressesAndName) {
    const struct {
        QStringList lines;
        // The fields are prefecture, first address line, second address line and name. A score
        // above 0 is not enough for an address: 港区 and Francesca Smith both score 1, but the first
        // is short and becomes the name, while the longer one becomes an address. A prefecture
        // joined to its city stays in the address line, and the prefecture field remains empty.
        NameAddress expected;
    } cases[] = {
        {{u"東京都"_s, u"千代田区千代田1-1"_s, u"サンプルビル3F"_s, u"山田 太郎"_s},
         {u"東京都"_s, u"千代田区千代田1-1"_s, u"サンプルビル3F"_s, u"山田 太郎"_s}},
        // Empty lines are skipped; blanks around a line do not count.
        {{QString(), u" 山田 太郎 "_s, QString(), u"\t東京都千代田区千代田1-1"_s},
         {{}, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s}},
        // A short line with an address word is a name, and the first name wins.
        {{u"港区"_s, u"山田 太郎"_s}, {{}, {}, {}, u"港区"_s}},
        {{u"101号"_s}, {{}, {}, {}, u"101号"_s}},
        {{u"【】"_s, u"山田 太郎"_s}, {{}, {}, {}, u"【】"_s}},
        {{u"Francesca Smith"_s}, {{}, u"Francesca Smith"_s, {}, {}}},
        {{u"1000001"_s}, {{}, u"1000001"_s, {}, {}}},
        // A third address line and a second prefecture are dropped.
        {{u"沖縄県"_s, u"那覇市1-1-1"_s, u"東京都"_s, u"サンプルビル3F"_s, u"第二サンプルビル5F"_s},
         {u"沖縄県"_s, u"那覇市1-1-1"_s, u"サンプルビル3F"_s, {}}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that lines of the case before do not remain behind the
        // shorter ones.
        WorkLines w;
        // There is no bounds check here: a case must not have more lines than WorkLines holds.
        for (qsizetype k = 0; k < c.lines.size(); ++k) {
            w[k] = c.lines.at(k);
        }
        const NameAddress found = NameAddrPass(w);
        const QString label = c.lines.join(u" | ");
        EXPECT_EQ(found.pref, c.expected.pref) << qPrintable(label);
        EXPECT_EQ(found.addr1, c.expected.addr1) << qPrintable(label);
        EXPECT_EQ(found.addr2, c.expected.addr2) << qPrintable(label);
        EXPECT_EQ(found.name, c.expected.name) << qPrintable(label);
    }
}

}  // namespace

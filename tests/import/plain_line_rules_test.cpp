// The rules that read a line without a caption: which rule takes each kind of line, given the
// lines before it, and what the block then holds.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include "import/order_mail/destination_block.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct RuleCase {
    QStringList before;  // lines read first, as context
    QString line;
    QString rule;  // the rule that must take the line
    Destination after;
};

// Several cases per rule, the boundary between neighbouring rules among them.
const RuleCase kCases[] = {
    {{}, u"〒100-0001"_s, u"postal code"_s, {u"100-0001"_s, {}, {}, {}, {}}},
    {{}, u"1000001"_s, u"postal code"_s, {u"100-0001"_s, {}, {}, {}, {}}},
    // The code, and the rest of its line read by the other rules.
    {{},
     u"〒100-0001 東京都千代田区千代田1-1"_s,
     u"address"_s,
     {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, {}, {}}},
    {{}, u"TEL 090-1234-5678（携帯）"_s, u"telephone"_s, {{}, {}, {}, {}, u"090-1234-5678"_s}},
    {{}, u"+81 90 1234 5678"_s, u"telephone"_s, {{}, {}, {}, {}, u"090-1234-5678"_s}},
    {{}, u"（080）8843-3223"_s, u"telephone"_s, {{}, {}, {}, {}, u"080-8843-3223"_s}},
    {{}, u"ご注文者と同じ"_s, u"same as the orderer"_s, {}},
    {{}, u"同上"_s, u"same as the orderer"_s, {}},
    {{}, u"北海道"_s, u"prefecture"_s, {}},
    {{}, u"北海道産 小豆 1kg 2袋"_s, u"item"_s, {}},
    {{u"東京都千代田区千代田1-1"_s},
     u"オーガニックタオル ×2"_s,
     u"item"_s,
     {{}, u"東京都千代田区千代田1-1"_s, {}, {}, {}}},
    {{u"東京都千代田区千代田1-1"_s},
     u"ITEM-1001 タオル 2,400円"_s,
     u"item"_s,
     {{}, u"東京都千代田区千代田1-1"_s, {}, {}, {}}},
    {{u"東京都千代田区丸の内2-7-2"_s},
     u"東京中央郵便局留め"_s,
     u"hold for collection"_s,
     {{}, u"東京都千代田区丸の内2-7-2"_s, u"東京中央郵便局留め"_s, {}, {}}},
    {{}, u"私書箱第12号"_s, u"hold for collection"_s, {{}, u"私書箱第12号"_s, {}, {}, {}}},
    {{u"東京都千代田区千代田1-1"_s},
     u"サンプルビル3F"_s,
     u"address continued"_s,
     {{}, u"東京都千代田区千代田1-1"_s, u"サンプルビル3F"_s, {}, {}}},
    {{u"東京都"_s},
     u"千代田区千代田1-1"_s,
     u"address continued"_s,
     {{}, u"東京都千代田区千代田1-1"_s, {}, {}, {}}},
    {{u"長野県北佐久郡軽井沢町大字軽井沢"_s},
     u"1323番地"_s,
     u"address continued"_s,
     {{}, u"長野県北佐久郡軽井沢町大字軽井沢1323番地"_s, {}, {}, {}}},
    {{},
     u"大阪府大阪市北区梅田1-2-3"_s,
     u"address"_s,
     {{}, u"大阪府大阪市北区梅田1-2-3"_s, {}, {}, {}}},
    {{}, u"横浜市中区本町1-2"_s, u"address"_s, {{}, u"横浜市中区本町1-2"_s, {}, {}, {}}},
    // The blanks between the city, the ward and the town go; the one before a building stays.
    {{},
     u"東京都 千代田区 千代田1-1 サンプルビル3F"_s,
     u"address"_s,
     {{}, u"東京都千代田区千代田1-1 サンプルビル3F"_s, {}, {}, {}}},
    // A name in kanji after the address, and what only looks like one.
    {{},
     u"〒100-0001 東京都千代田区千代田1-1 山田太郎"_s,
     u"address"_s,
     {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"山田太郎"_s, {}}},
    {{},
     u"東京都千代田区千代田1-1 サンプルビル3F 山田 太郎"_s,
     u"address"_s,
     {{}, u"東京都千代田区千代田1-1 サンプルビル3F"_s, {}, u"山田 太郎"_s, {}}},
    {{},
     u"東京都港区白金1-2-3 白金荘"_s,
     u"address"_s,
     {{}, u"東京都港区白金1-2-3 白金荘"_s, {}, {}, {}}},
    {{},
     u"北海道札幌市中央区大通西3丁目 北洋大通センター"_s,
     u"address"_s,
     {{}, u"北海道札幌市中央区大通西3丁目 北洋大通センター"_s, {}, {}, {}}},
    {{},
     u"東京都千代田区千代田1-1 山田 太郎 様"_s,
     u"address and name"_s,
     {{}, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, {}}},
    {{},
     u"送り先は〒530-0001 大阪府大阪市北区梅田1-2-3までお願いします。"_s,
     u"address in a sentence"_s,
     {u"530-0001"_s, u"大阪府大阪市北区梅田1-2-3"_s, {}, {}, {}}},
    {{}, u"東京都の倉庫から発送いたします。"_s, u"sentence"_s, {}},
    {{}, u"この度はご注文ありがとうございます。"_s, u"sentence"_s, {}},
    // With nothing else, the reading is the name (スミス ジョン); any other name wins.
    {{}, u"ヤマダ タロウ"_s, u"reading"_s, {{}, {}, {}, u"ヤマダ タロウ"_s, {}}},
    {{u"山田 太郎"_s}, u"ヤマダ タロウ"_s, u"reading"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
    {{}, u"株式会社サンプル"_s, u"organisation"_s, {{}, {}, {}, u"株式会社サンプル"_s, {}}},
    {{},
     u"社会福祉法人 さくら会"_s,
     u"organisation"_s,
     {{}, {}, {}, u"社会福祉法人 さくら会"_s, {}}},
    {{u"株式会社サンプル"_s},
     u"営業部"_s,
     u"department"_s,
     {{}, {}, {}, u"株式会社サンプル 営業部"_s, {}}},
    {{u"社会福祉法人 さくら会"_s},
     u"山田 太郎 様"_s,
     u"name"_s,
     {{}, {}, {}, u"社会福祉法人 さくら会 山田 太郎"_s, {}}},
    {{}, u"山田 太郎 宛"_s, u"name"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
    {{}, u"営業部"_s, u"name"_s, {{}, {}, {}, u"営業部"_s, {}}},
    {{}, u"受付番号 ABC-12345"_s, u"other"_s, {}},
};

TEST(PlainLineRules, EachRuleTakesItsLines) {
    for (const RuleCase& c : kCases) {
        DestinationBlock block;
        for (const QString& line : c.before) {
            block.takeLine(line);
        }
        EXPECT_EQ(block.takeLine(c.line).toString(), c.rule) << c.line.toStdString();
        const Destination read = block.destination();
        EXPECT_EQ(read.zip, c.after.zip) << c.line.toStdString();
        EXPECT_EQ(read.add1, c.after.add1) << c.line.toStdString();
        EXPECT_EQ(read.add2, c.after.add2) << c.line.toStdString();
        EXPECT_EQ(read.name, c.after.name) << c.line.toStdString();
        EXPECT_EQ(read.tel, c.after.tel) << c.line.toStdString();
    }
}

// A rule added to the table comes with its cases.
TEST(PlainLineRules, EveryRuleHasCases) {
    QSet<QString> covered;
    for (const RuleCase& c : kCases) {
        covered.insert(c.rule);
    }
    QSet<QString> names;
    for (const DestinationBlock::PlainLineRule& rule : DestinationBlock::plainLineRules()) {
        EXPECT_TRUE(covered.contains(rule.name.toString())) << rule.name.toString().toStdString();
        EXPECT_FALSE(names.contains(rule.name.toString())) << "two rules named the same";
        names.insert(rule.name.toString());
    }
}

}  // namespace

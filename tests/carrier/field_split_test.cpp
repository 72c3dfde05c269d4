#include "carrier/field_split.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString withoutBlanks(QString text) {
    text.remove(u' ');
    text.remove(u'\u3000');
    return text;
}

struct LayCase {
    QStringList parts;
    std::vector<FieldLimit> fields;
    std::optional<QStringList> laid;
};

class LayOverFieldsTest : public testing::TestWithParam<LayCase> {};

TEST_P(LayOverFieldsTest, BreaksOnlyAtNaturalBoundariesAndCutsNothing) {
    const LayCase& t = GetParam();
    const std::optional<QStringList> laid = layOverFields(t.parts, t.fields);
    ASSERT_EQ(laid.has_value(), t.laid.has_value()) << (laid ? laid->join(u"|"_s) : QString()).toStdString();
    if (!laid) {
        return;
    }
    EXPECT_EQ(*laid, *t.laid);
    EXPECT_EQ(withoutBlanks(laid->join(QString())),
              withoutBlanks(writtenForm(t.parts.join(QString()), WidthRule::Mixed)));
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        EXPECT_TRUE(fitsField(laid->at(qsizetype(i)), t.fields[i])) << laid->at(qsizetype(i)).toStdString();
    }
}

const std::vector<FieldLimit> kB2{{WidthRule::Mixed, 32}, {WidthRule::Mixed, 16}};
const std::vector<FieldLimit> kFour(4, FieldLimit{WidthRule::Mixed, 20});
const std::vector<FieldLimit> kShort{{WidthRule::Mixed, 10}, {WidthRule::Mixed, 10}};

INSTANTIATE_TEST_SUITE_P(
    Addresses, LayOverFieldsTest,
    testing::Values(
        // The order's own lines, one to a field, when they fit so.
        LayCase{{u"東京都千代田区千代田1-1"_s, u"サンハイツ101"_s}, kB2,
                QStringList{u"東京都千代田区千代田1-1"_s, u"サンハイツ101"_s}},
        // A building written into a first line too long for the field goes to the building
        // field, parted after the street number.
        LayCase{{u"神奈川県横浜市西区みなとみらい二丁目2番1号 横浜ランドマークタワー37階"_s, QString()},
                kB2,
                QStringList{u"神奈川県横浜市西区みなとみらい二丁目2番1号"_s,
                            u"横浜ランドマークタワー37階"_s}},
        // A first line that fits keeps its building.
        LayCase{{u"大阪府大阪市北区梅田3丁目1番1号 梅田スカイタワー1205"_s, QString()}, kB2,
                QStringList{u"大阪府大阪市北区梅田3丁目1番1号 梅田スカイタワー1205"_s, QString()}},
        LayCase{{u"京都府京都市東山区清水一丁目294番地"_s, u"清水寺門前コーポラス東館ABC棟501号室"_s},
                kFour,
                QStringList{u"京都府京都市東山区清水一丁目294番地"_s,
                            u"清水寺門前コーポラス東館ABC棟501号室"_s, QString(), QString()}},
        LayCase{{u"北海道札幌市中央区北一条西二丁目1番地"_s, QString()}, kShort,
                QStringList{u"北海道札幌市中央区"_s, u"北一条西二丁目1番地"_s}},
        // Half-width katakana are widened before they are measured.
        LayCase{{u"福岡県福岡市博多区博多駅前1-1"_s, u"ｺｰﾎﾟ博多 3F"_s}, kB2,
                QStringList{u"福岡県福岡市博多区博多駅前1-1"_s, u"コーポ博多 3F"_s}},
        // No boundary fits: nothing is cut, the address is refused.
        LayCase{{u"北海道札幌市中央区北一条西二丁目1-1"_s,
                 u"札幌グランドタワーレジデンス北一条1205号室"_s},
                kB2, std::nullopt},
        LayCase{{u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"_s, QString()},
                kB2, std::nullopt}));

TEST(PartName, MovesWhatStandsBeforeThePersonIntoTheCompanyFields) {
    const std::vector<FieldLimit> company{{WidthRule::Mixed, 25}, {WidthRule::Mixed, 25}};
    const FieldLimit name{WidthRule::Mixed, 16};
    EXPECT_EQ(partName(u"山田 太郎", company, name),
              (QStringList{QString(), QString(), u"山田 太郎"_s}));
    EXPECT_EQ(partName(u"株式会社ミナト商事 東日本営業本部 第二営業部 販売促進課 課長代理 高橋 健一郎",
                       company, name),
              (QStringList{u"株式会社ミナト商事 東日本営業本部 第二営業部"_s, QString(),
                           u"販売促進課 課長代理 高橋 健一郎"_s}));
    // No blank to part at, or no company field to put the rest in.
    EXPECT_EQ(partName(u"寿限無寿限無五劫の擦り切れ海砂利水魚の水行末", company, name), std::nullopt);
    EXPECT_EQ(partName(u"株式会社ミナト商事東日本営業本部 高橋 健一郎", {}, name), std::nullopt);
}

TEST(FitsField, MeasuresByTheRule) {
    EXPECT_TRUE(fitsField(u"0312345678", {WidthRule::Half, 10}));
    EXPECT_FALSE(fitsField(u"03123456789", {WidthRule::Half, 10}));
    EXPECT_FALSE(fitsField(u"０３", {WidthRule::Half, 10}));
    EXPECT_TRUE(fitsField(u"あいうえおかきくけこ", {WidthRule::Full, 10}));
    EXPECT_TRUE(fitsField(u"あいうえおかきくけ12", {WidthRule::Mixed, 10}));
    EXPECT_FALSE(fitsField(u"あいうえおかきくけこ1", {WidthRule::Mixed, 10}));
    EXPECT_TRUE(fitsField(u"長い長い長い", {WidthRule::Mixed, 0}));
}

}  // namespace

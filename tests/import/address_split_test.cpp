// Splitting an address into the two 40-unit address fields.
#include <gtest/gtest.h>

#include <QString>

#include "import/address_split.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

// Found by GoogleTest next to the type, outside the unnamed namespace.
void PrintTo(const AddressLines& lines, std::ostream* out) {
    *out << '{' << lines.line1.toStdString() << " | " << lines.line2.toStdString() << '}';
}

namespace {

TEST(SplitAddress, AnAddressThatFitsStaysWhole) {
    const struct {
        QString address;
        AddressLines expected;
    } cases[] = {
        {u"東京都千代田区千代田1-1"_s, {u"東京都千代田区千代田1-1"_s, {}}},
        {u"  東京都千代田区千代田1-1 サンプルビル3F\t"_s,
         {u"東京都千代田区千代田1-1 サンプルビル3F"_s, {}}},
        {u"東京都千代田区千代田1-1サンプルビル3F"_s,
         {u"東京都千代田区千代田1-1サンプルビル3F"_s, {}}},
        {QString(), {}},
        {u"　"_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitAddress(c.address), c.expected) << qPrintable(c.address);
    }
}

TEST(SplitAddress, ALongAddressSplitsAtItsMostNaturalBoundary) {
    const struct {
        QString address;
        AddressLines expected;
    } cases[] = {
        // Exactly 40 units stay whole; 42 split after the street number.
        {u"神奈川県横浜市港北区新横浜三丁目1番地2サンプルガーデンテラス新横浜1201号室"_s,
         {u"神奈川県横浜市港北区新横浜三丁目1番地2サンプルガーデンテラス新横浜1201号室"_s, {}}},
        {u"神奈川県横浜市港北区新横浜三丁目1番地2サンプルガーデンテラス新横浜第二1201号室"_s,
         {u"神奈川県横浜市港北区新横浜三丁目1番地2"_s,
          u"サンプルガーデンテラス新横浜第二1201号室"_s}},
        // The typed blank after the street number; blanks inside the number do not count.
        {u"東京都港区六本木６－１０－１　六本木ヒルズ森タワー４５階サンプルオフィス第一会議室"_s,
         {u"東京都港区六本木６－１０－１"_s,
          u"六本木ヒルズ森タワー４５階サンプルオフィス第一会議室"_s}},
        {u"東京都千代田区千代田一丁目 1-1 サンプルレジデンス千代田グランドタワー2201"_s,
         {u"東京都千代田区千代田一丁目 1-1"_s, u"サンプルレジデンス千代田グランドタワー2201"_s}},
        {u"東京都千代田区 三番町1-2 サンプルレジデンス三番町グランドタワー第二別館2201"_s,
         {u"東京都千代田区 三番町1-2"_s, u"サンプルレジデンス三番町グランドタワー第二別館2201"_s}},
        // The numbers of 4条 and 第2地割 belong to the town.
        {u"北海道旭川市4条通8丁目1-1サンプルグランドレジデンス旭川駅前タワー1502号室"_s,
         {u"北海道旭川市4条通8丁目1-1"_s, u"サンプルグランドレジデンス旭川駅前タワー1502号室"_s}},
        {u"岩手県八幡平市大更第2地割123番地サンプルコーポラス八幡平第一グリーンヒル205号"_s,
         {u"岩手県八幡平市大更第2地割123番地"_s,
          u"サンプルコーポラス八幡平第一グリーンヒル205号"_s}},
        // The street number itself does not fit the first field: before it, or after the
        // last administrative word that leaves both fields within the limit.
        {u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い地名のあるところ字ナガイ123番地"_s,
         {u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い地名のあるところ字ナガイ"_s,
          u"123番地"_s}},
        {u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い長い長い地名のあるところ字ナガイ123番地"_s,
         {u"和歌山県東牟婁郡那智勝浦町"_s,
          u"大字下里字サンプル長い長い長い長い地名のあるところ字ナガイ123番地"_s}},
        // No boundary fits: nothing is cut, the first field keeps it all.
        {QString(45, u'あ'), {QString(45, u'あ'), {}}},
        {u"東京都"_s + QString(80, u'あ'), {u"東京都"_s + QString(80, u'あ'), {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitAddress(c.address), c.expected) << qPrintable(c.address);
    }
}

TEST(SplitAddress, ABuildingApartGoesToTheSecondField) {
    EXPECT_EQ(splitAddress(u"東京都千代田区千代田1-1", u" サンプルビル3F "),
              (AddressLines{u"東京都千代田区千代田1-1"_s, u"サンプルビル3F"_s}));
    EXPECT_EQ(splitAddress(u"東京都千代田区千代田1-1 3F", u" "),
              (AddressLines{u"東京都千代田区千代田1-1 3F"_s, {}}));
    EXPECT_EQ(splitAddress(u"", u"サンプルビル3F"), (AddressLines{u"サンプルビル3F"_s, {}}));
    // The tail of a long address goes in front of the building, a blank between.
    EXPECT_EQ(
        splitAddress(
            u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い地名のあるところ字ナガイ123番地",
            u"桜荘396"),
        (AddressLines{
            u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い地名のあるところ字ナガイ"_s,
            u"123番地 桜荘396"_s}));
    // When the tail and the building do not fit together, the address stays whole.
    const QString longBuilding =
        u"サンプルグランドレジデンス旭川駅前タワーイーストウイング第二1502号室"_s;
    EXPECT_EQ(
        splitAddress(
            u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い地名のあるところ字ナガイ123番地",
            longBuilding),
        (AddressLines{
            u"和歌山県東牟婁郡那智勝浦町大字下里字サンプル長い長い地名のあるところ字ナガイ123番地"_s,
            longBuilding}));
}

TEST(StreetNumberEnd, SkipsTheNumbersOfTheTown) {
    const struct {
        QString address;
        qsizetype end;
    } cases[] = {
        {u"東京都千代田区千代田1-1"_s, 13},
        {u"東京都千代田区千代田一丁目1-1桜荘"_s, 16},
        {u"東京都千代田区三番町1-2 サンプル"_s, 13},
        {u"北海道札幌市中央区北1条西2丁目1-1"_s, 19},
        {u"岩手県八幡平市大更第2地割123番地の4ハイツ"_s, 20},
        {u"東京都千代田区千代田一丁目一番一号"_s, 17},
        {u"東京都新宿区西新宿2ー8ー1"_s, 14},
        {u"東京都千代田区千代田"_s, -1},
        {u"北海道旭川市4条通"_s, -1},
        {u"東京都港区芝公園4-2-8-101号室"_s, 17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(streetNumberEnd(c.address), c.end) << qPrintable(c.address);
    }
}

}  // namespace

// The parts of a shop export's row that are decided from its values alone: whether an item name
// names a charge, and which prefecture a prefecture column gives.
#include <gtest/gtest.h>

#include "import/order_csv/item_name_kind.h"
#include "import/order_csv/prefecture_value.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum ItemNameKind;

TEST(ItemNameKind, ChargeRowsOfCartsApartFromItems) {
    const struct {
        QString name;
        ItemNameKind kind;
    } cases[] = {
        {u"送料"_s, Shipping},
        {u"【送料】"_s, Shipping},
        {u"送料(全国一律)"_s, Shipping},
        {u"送料 770円"_s, Shipping},
        {u"送料無料"_s, Shipping},
        {u"離島送料"_s, Shipping},
        {u"配送料"_s, Shipping},
        {u"Shipping"_s, Shipping},
        {u"代引手数料"_s, Charge},
        {u"代金引換手数料"_s, Charge},
        {u"コンビニ決済手数料"_s, Charge},
        {u"クーポン割引（WINTER）"_s, Charge},
        {u"クーポン -300"_s, Charge},
        {u"ポイント利用分"_s, Charge},
        {u"ご利用ポイント"_s, Charge},
        {u"値引き"_s, Charge},
        {u"セット割引"_s, Charge},
        {u"消費税"_s, Charge},
        // Items that merely begin with such a word.
        {u"送料無料キャンペーン マグカップ"_s, Item},
        {u"ポイントカードケース"_s, Item},
        {u"税理士のための手帳"_s, Item},
        {u"クーポン付き 焼菓子セット"_s, Item},
        {u"ギフトラッピング"_s, Item},
        {u"ハンドクリーム（20%割引）"_s, Item},
        {u"【送料無料】りんご 5kg"_s, Item},
        {u"マグカップ"_s, Item},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(itemNameKind(c.name), c.kind) << c.name.toStdString();
    }
}

TEST(PrefectureOf, CodesNumbersAndLatinNamesAsThePrefecture) {
    const struct {
        QStringList cells;
        QString prefecture;
    } cases[] = {
        {{u"東京都"_s}, u"東京都"_s},
        {{u"JP-13"_s}, u"東京都"_s},
        {{u"JP03"_s}, u"岩手県"_s},
        {{u"jp-47"_s}, u"沖縄県"_s},
        {{u"01"_s}, u"北海道"_s},
        {{u"1"_s}, u"北海道"_s},
        {{u"２７"_s}, u"大阪府"_s},
        {{u"東京"_s}, u"東京都"_s},
        {{u"京都"_s}, u"京都府"_s},
        {{u"Tokyo"_s}, u"東京都"_s},
        {{u"Tōkyō-to"_s}, u"東京都"_s},
        {{u"Kyoto"_s}, u"京都府"_s},
        {{u"Osaka-fu"_s}, u"大阪府"_s},
        {{u"Hyogo Prefecture"_s}, u"兵庫県"_s},
        {{u"Hokkaidō"_s}, u"北海道"_s},
        // A code column beside a name column: whichever gives a prefecture.
        {{u"JP-13"_s, u"東京都"_s}, u"東京都"_s},
        {{u"13"_s, u""_s}, u"東京都"_s},
        // Neither code nor name: the text stands as it is.
        {{u"48"_s}, u"48"_s},
        {{u"JP-00"_s}, u"JP-00"_s},
        {{u"California"_s}, u"California"_s},
        {{u""_s, u""_s}, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prefectureOf(c.cells), c.prefecture) << c.cells.join(u'|').toStdString();
    }
}

}  // namespace

// How the rows of a shop export become orders: which rows join, charge and shipping rows,
// prefectures and telephones, item rows with their rates, and numbers a slip cannot hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "import/order_csv/column_mapping.h"
#include "import/order_file.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ShopExportRows, RowsJoinOnlyWithTheSameOrderNumberAndRecipient) {
    const QByteArray csv =
        "注文番号,住所,氏名,商品名\n"
        "1,東京都千代田区1,山田,A\n"
        "1,,,B\n"                     // same order, recipient left empty
        "1,東京都千代田区1,山田,C\n"  // same order, same recipient
        "1,大阪府大阪市1,田中,D\n"    // same number, another recipient: another order
        "2,東京都千代田区1,山田,E\n"  // another number
        ",東京都千代田区1,山田,F\n"   // no number: never joins
        ",東京都千代田区1,山田,G\n"
        "3,,,H\n";  // empty recipient, no order before it to join
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    std::vector<std::array<QString, 3>> items;
    for (const Order& o : file.orders) {
        items.push_back(o.items);
    }
    EXPECT_EQ(items, (std::vector<std::array<QString, 3>>{
                         {u"A"_s, u"B"_s, u"C"_s}, {u"D"_s}, {u"E"_s}, {u"F"_s}, {u"G"_s}}));
    EXPECT_EQ(file.orderLines, (std::vector<int>{2, 5, 6, 7, 8}));
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, 9);
    EXPECT_EQ(file.skipped[0].reason, u"お届け先 (住所・氏名) が空です"_s);
}

TEST(ShopExportRows, ChargeRowsJoinTheirOrderAndPrintNothingOfTheirOwn) {
    const QByteArray csv =
        "注文番号,購入者住所,購入者氏名,お届け先住所,お届け先氏名,商品名,単価,個数\n"
        // The fee row before the items names only the buyer: the items' recipient counts.
        "1,大阪府大阪市北区1,田中,,,代引手数料,330,1\n"
        "1,大阪府大阪市北区1,田中,東京都千代田区1,山田,A,1000,1\n"
        "1,大阪府大阪市北区1,田中,,,送料,500,1\n"
        "1,大阪府大阪市北区1,田中,,,離島送料,300,1\n"
        "1,大阪府大阪市北区1,田中,,,ポイント利用,-100,1\n"
        // An amount without an item name, then a row of nothing but an item.
        "1,大阪府大阪市北区1,田中,,,,-50,\n"
        ",,,,,B,200,2\n"
        // An order of a shipping row alone.
        "2,京都府京都市1,佐藤,,,送料,500,1\n"
        // A row without an item name is still an order where it has no amount or a recipient.
        "3,,,福岡県福岡市1,鈴木,,,\n"
        "4,,,福岡県福岡市2,高橋,,900,1\n";
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 3u);
    const Order& first = file.orders[0];
    EXPECT_EQ(first.destination.name, u"山田"_s);
    EXPECT_EQ(first.items, (std::array<QString, 3>{u"A"_s, u"B"_s, u""_s}));
    EXPECT_EQ(first.quantity, u"3"_s);
    EXPECT_EQ(first.shipping, u"800"_s);
    EXPECT_EQ(file.orders[1].destination.name, u"鈴木"_s);
    EXPECT_EQ(file.orders[2].unitPrice, u"900"_s);
    EXPECT_EQ(file.orderLines, (std::vector<int>{2, 10, 11}));
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, 9);
    EXPECT_EQ(file.skipped[0].reason, u"商品の行がなく、送料・手数料・割引などの行だけです"_s);
    ASSERT_EQ(file.notes.size(), 1u);
    EXPECT_EQ(file.notes[0].text,
              u"8 行目には注文番号もお届け先もなく、前の注文の商品として読みました"_s);
}

TEST(ShopExportRows, WithoutOrderNumbersAFeeRowToTheSameDestinationJoinsTheOrderBeforeIt) {
    const QByteArray csv =
        "住所,氏名,商品名,単価\n"
        "東京都千代田区1,山田,A,1000\n"
        "東京都千代田区1,山田,送料,500\n"
        "東京都千代田区1,山田,,-100\n"
        "東京都千代田区1,山田,B,800\n"
        "大阪府大阪市1,田中,代引手数料,330\n";
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 2u);
    EXPECT_EQ(file.orders[0].items, (std::array<QString, 3>{u"A"_s, u""_s, u""_s}));
    EXPECT_EQ(file.orders[0].shipping, u"500"_s);
    EXPECT_EQ(file.orders[1].items, (std::array<QString, 3>{u"B"_s, u""_s, u""_s}));
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, 6);
}

TEST(ShopExportRows, AShippingColumnOutranksShippingRows) {
    const QByteArray csv =
        "注文番号,住所,氏名,商品名,金額,送料\n"
        "1,東京都千代田区1,山田,A,1000,650\n"
        "1,東京都千代田区1,山田,送料,700,650\n";
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 1u);
    EXPECT_EQ(file.orders[0].shipping, u"650"_s);
    EXPECT_EQ(file.orders[0].amount, u"1000"_s);
}

TEST(ShopExportRows, APrefectureTheAddressRepeatsAndTwoWholeTelephones) {
    const QByteArray csv =
        "都道府県,住所,氏名,電話番号1,電話番号2\n"
        "東京都,東京都港区芝公園4-2-8,山田,03-3433-5111,090-1111-2222\n"
        "13,港区芝公園4-2-8,田中,,090-1111-2222\n"
        "JP-13,港区芝公園4-2-8,鈴木,03,3433-5111\n";
    const QByteArray withMobile =
        "住所,氏名,電話1,電話2,電話3,携帯電話\n"
        "東京都港区芝公園4-2-8,山田,03,3433,5111,090-1111-2222\n"
        "東京都港区芝公園4-2-8,田中,,,,090-1111-2222\n";
    const OrderFile mobile = readOrderFile(withMobile, u"m.csv"_s, {});
    ASSERT_EQ(mobile.orders.size(), 2u);
    EXPECT_EQ(mobile.orders[0].destination.tel, u"03-3433-5111"_s);
    EXPECT_EQ(mobile.orders[1].destination.tel, u"090-1111-2222"_s);
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 3u);
    for (const Order& o : file.orders) {
        EXPECT_EQ(o.destination.add1, u"東京都港区芝公園4-2-8"_s)
            << o.destination.name.toStdString();
    }
    EXPECT_EQ(file.orders[0].destination.tel, u"03-3433-5111"_s);
    EXPECT_EQ(file.orders[1].destination.tel, u"090-1111-2222"_s);
    EXPECT_EQ(file.orders[2].destination.tel, u"03-3433-5111"_s);
}

TEST(ShopExportRows, NumbersThatAreNoNumbersAreNotedAndLeftEmpty) {
    const QByteArray csv = "住所,氏名,数量,単価,送料\n東京都,山田,1,時価,無料\n";
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 1u);
    EXPECT_EQ(file.orders[0].quantity, u"1"_s);
    EXPECT_TRUE(file.orders[0].unitPrice.isEmpty());
    EXPECT_TRUE(file.orders[0].shipping.isEmpty());
    ASSERT_EQ(file.notes.size(), 2u);
    EXPECT_EQ(file.notes[0].text, u"単価「時価」を数として読めません"_s);
}

TEST(ShopExportRows, EachItemKeepsItsRowWithItsRateAndTheOrderItsDay) {
    const QByteArray csv =
        "注文番号,注文日時,住所,氏名,商品名,数量,単価,金額,税率\n"
        "1,2026/12/20 10:00,東京都千代田区1,山田,手ぬぐい,2,1100,,10%\n"
        "1,,,,緑茶,3,,3240,軽減\n"
        "1,,,,菓子,1,540,,8\n"
        "1,,,,包装,1,110,,なし\n";
    const OrderFile file = readOrderFile(csv, u"o.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 1u);
    const Order& order = file.orders[0];
    EXPECT_EQ(order.orderDate, u"2026-12-20"_s);
    // The price of 緑茶 follows from its amount.
    EXPECT_EQ(order.lines, (std::vector<OrderLine>{{u"手ぬぐい"_s, u"2"_s, u"1100"_s, {}, 10},
                                                   {u"緑茶"_s, u"3"_s, u"1080"_s, {}, 8},
                                                   {u"菓子"_s, u"1"_s, u"540"_s, {}, 8},
                                                   {u"包装"_s, u"1"_s, u"110"_s, {}, 10}}));
    EXPECT_TRUE(std::any_of(file.notes.begin(), file.notes.end(), [](const OrderNote& note) {
        return note.text == u"税率「なし」を読めないため 10% としました"_s;
    }));
    EXPECT_FALSE(file.taxRatesAssumed);
}

TEST(ShopExportRows, RatesComeFromAFlagOrAMappingOrAreAssumedAndSaidSo) {
    const QByteArray flagged =
        "住所,氏名,商品名,数量,単価,軽減税率対象\n"
        "東京都,山田,緑茶,1,540,○\n";
    const OrderFile flag = readOrderFile(flagged, u"o.csv"_s, {});
    ASSERT_EQ(flag.orders.at(0).lines.size(), 1u);
    EXPECT_EQ(flag.orders[0].lines[0].taxRate, 8);
    EXPECT_FALSE(flag.taxRatesAssumed);

    const QByteArray plain = "住所,氏名,商品名,数量,単価\n東京都,山田,緑茶,1,540\n";
    const OrderFile assumed = readOrderFile(plain, u"o.csv"_s, {});
    EXPECT_EQ(assumed.orders.at(0).lines.at(0).taxRate, 10);
    EXPECT_TRUE(assumed.taxRatesAssumed);

    const QByteArray unknown = "宛先,品,個,値,区分\n東京都 山田,緑茶,1,540,8%\n";
    const std::vector<ColumnMapping> mappings = parseColumnMappings(
        "address=宛先\nname=宛先\nitem=品\nquantity=個\nprice=値\nrate=区分\n", u"m"_s);
    const OrderFile mapped = readOrderFile(unknown, u"o.csv"_s, mappings);
    ASSERT_EQ(mapped.orders.size(), 1u);
    EXPECT_EQ(mapped.orders[0].lines.at(0).taxRate, 8);
}

TEST(ShopExportRows, NumbersASlipCannotHoldLeaveTheOrderOutAndSaySo) {
    const QString header = u"注文番号,住所,氏名,数量,単価,金額,送料\n"_s;
    const auto row = [](const QString& number, const QString& values) {
        return u"%1,東京都千代田区千代田1-1,山田 太郎,%2\n"_s.arg(number, values);
    };
    const QString limit = u"922,337,203,685,477"_s;
    const struct {
        const char* name;
        QString rows;
        QString quantity;  // of the order read; empty when it is left out
        QString reason;
    } cases[] = {
        {"quantities that add up to the largest amount",
         row(u"1"_s, u"461168601842738,,,"_s) + row(u"1"_s, u"461168601842739,,,"_s),
         u"922337203685477"_s, {}},
        {"one more",
         row(u"1"_s, u"461168601842739,,,"_s) + row(u"1"_s, u"461168601842739,,,"_s), {},
         u"数量の合計"_s},
        {"item amounts", row(u"1"_s, u"1,,922337203685477,"_s) + row(u"1"_s, u"1,,1,"_s), {},
         u"金額の合計"_s},
        {"one row's amount", row(u"1"_s, u"2,,922337203685478,"_s), {}, u"金額"_s},
        {"quantity times price", row(u"1"_s, u"1000000000,1000000,,"_s), {}, u"金額"_s},
        {"amount and shipping", row(u"1"_s, u"1,,922337203685477,1"_s), {}, u"合計"_s},
        {"a negative amount", row(u"1"_s, u"2,,-922337203685478,"_s), {}, u"金額"_s},
    };
    for (const auto& c : cases) {
        const OrderFile file = readOrderFile((header + c.rows).toUtf8(), u"o.csv"_s, {});
        if (c.reason.isEmpty()) {
            ASSERT_EQ(file.orders.size(), 1u) << c.name;
            EXPECT_EQ(file.orders[0].quantity, c.quantity) << c.name;
            EXPECT_TRUE(file.skipped.empty()) << c.name;
        } else {
            EXPECT_TRUE(file.orders.empty()) << c.name;
            ASSERT_EQ(file.skipped.size(), 1u) << c.name;
            EXPECT_EQ(file.skipped[0].line, 2) << c.name;
            EXPECT_EQ(file.skipped[0].reason,
                      u"%1が大きすぎて印刷できません (印刷できるのは %2 まで)"_s.arg(c.reason, limit))
                << c.name;
        }
    }

    // Ten thousand rows of the largest numbers a row may give: the sums never wrap around.
    QString many = header;
    for (int i = 0; i < 10000; ++i) {
        many += row(u"9"_s, u"999999999999999,,999999999999999,"_s);
    }
    const OrderFile file = readOrderFile(many.toUtf8(), u"o.csv"_s, {});
    EXPECT_TRUE(file.orders.empty());
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_TRUE(file.skipped[0].reason.startsWith(u"数量の合計が大きすぎて"_s));

    // The same for the shipping rows of one order: their sum is refused, never lost.
    QString charges = u"注文番号,住所,氏名,商品名,金額\n"
                      u"9,東京都千代田区千代田1-1,山田 太郎,手ぬぐい,100\n"_s;
    for (int i = 0; i < 10000; ++i) {
        charges += u"9,東京都千代田区千代田1-1,山田 太郎,送料,999999999999999\n"_s;
    }
    const OrderFile shipped = readOrderFile(charges.toUtf8(), u"o.csv"_s, {});
    EXPECT_TRUE(shipped.orders.empty());
    ASSERT_EQ(shipped.skipped.size(), 1u);
    EXPECT_TRUE(shipped.skipped[0].reason.startsWith(u"送料の合計が大きすぎて"_s));
}

}  // namespace

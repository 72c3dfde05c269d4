#include "carrier/carrier_export.h"

#include <gtest/gtest.h>

#include <vector>

#include "import/order_csv/csv_records.h"
#include "shop_files/cp932.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/test_files.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

Order order(QString number, Destination destination, QString item = u"手ぬぐい(桜柄)"_s) {
    Order o;
    o.orderNumber = std::move(number);
    o.destination = std::move(destination);
    o.items[0] = std::move(item);
    return o;
}

// Every kind of field the carriers' files meet: a building of its own and one inside the first
// line, a long company name, half-width katakana, a character outside JIS X 0208 with and
// without a stand-in, a missing telephone, an address that fits no boundary.
std::vector<Order> dayOfOrders() {
    std::vector<Order> orders;
    orders.push_back(order(u"1001"_s, {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"サンハイツ101"_s,
                                       u"山田 太郎"_s, u"03-1234-5678"_s}));
    orders.back().deliveryDate = u"2027年1月8日"_s;
    orders.back().deliveryTime = u"午前中"_s;
    orders.push_back(order(u"1002"_s,
                           {u"220-0012"_s, u"神奈川県横浜市西区みなとみらい二丁目2番1号 横浜ランドマークタワー37階"_s,
                            QString(), u"株式会社ミナト商事 東日本営業本部 第二営業部 販売促進課 課長代理 高橋 健一郎"_s,
                            u"045(222)5555"_s},
                           u"藍染コースター 5枚組 ギフト包装 のし紙付き 特製化粧箱入り"_s));
    orders.back().items[1] = u"ギフト包装"_s;
    orders.back().deliveryDate = u"2027-01-09"_s;
    orders.back().deliveryTime = u"14時～16時"_s;
    orders.push_back(order(u"1003"_s, {u"8120011"_s, u"福岡県福岡市博多区博多駅前1-1"_s, u"ｺｰﾎﾟ博多 3F"_s,
                                       u"\U00009AD9橋 美咲"_s, u"092-111-2222"_s}));
    orders.back().deliveryTime = u"12:00-14:00"_s;
    orders.push_back(order(u"1004"_s, {u"060-0001"_s, u"北海道札幌市中央区北一条西2-1"_s, QString(),
                                       u"佐藤 花子"_s, QString()}));
    orders.push_back(order(u"1005"_s, {u"530-0001"_s, u"大阪府大阪市北区梅田3-1-1"_s, QString(),
                                       u"Café ルミエール"_s, u"06-1111-2222"_s}));
    orders.push_back(order(u"1006"_s, {u"060-0001"_s, u"北海道札幌市中央区北一条西二丁目1-1"_s,
                                       u"札幌グランドタワーレジデンス北一条1205号室"_s, u"鈴木 一郎"_s,
                                       u"011-222-3333"_s}));
    orders.push_back(order(u"1007"_s, {u"900-0001"_s, u"沖縄県那覇市港町1-1"_s, QString(),
                                       u"\U00020BB7野 家"_s, u"098-111-2222"_s}));
    return orders;
}

std::vector<QString> labels(std::size_t count) {
    std::vector<QString> result;
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back(u"%1 行目"_s.arg(i + 2));
    }
    return result;
}

ExportContext shop() {
    ExportContext context;
    context.sender = {u"150-0001"_s, u"東京都渋谷区神宮前1-2-3"_s, u"こもれびビル2F"_s, u"雑貨こもれび"_s,
                      u"03-5555-0000"_s};
    context.shipDate = QDate(2027, 1, 4);
    context.billingCode = u"012345678901"_s;
    context.fareNumber = u"01"_s;
    return context;
}

QString shippedLayout(const QString& name) {
    return qEnvironmentVariable("RIVO_SOURCE_DIR") + u"/carrier/layouts/"_s + name;
}

// The expected file of a format under tests/data/carrier/. RIVO_UPDATE_GOLDEN=1 writes what the
// export gives instead, to look at before it is kept.
void expectGolden(const CarrierExport& exported, const QString& name) {
    const QString path = testDataPath(u"carrier/"_s + name);
    if (qEnvironmentVariableIsSet("RIVO_UPDATE_GOLDEN")) {
        writeBytes(path, exported.bytes);
    }
    EXPECT_EQ(exported.bytes, contentOf(path)) << name.toStdString();
}

// The file as a carrier reads it: code page 932, CR LF, every row as wide as the header.
std::vector<QStringList> rowsOf(const CarrierExport& exported, std::size_t columns) {
    EXPECT_FALSE(exported.bytes.contains("\n") && !exported.bytes.contains("\r\n"));
    const QString text = fromCp932(exported.bytes);
    EXPECT_EQ(toCp932(text), exported.bytes);
    EXPECT_EQ(text.count(u"\r\n"_s), text.count(u'\n'));
    std::vector<QStringList> rows;
    for (const CsvRecord& record : splitCsvRecords(text, u',')) {
        EXPECT_EQ(std::size_t(record.fields.size()), columns) << record.line;
        rows.push_back(record.fields);
    }
    return rows;
}

TEST(ExportOrders, WritesB2CloudsColumnsAndLeavesOutWhatItCannotWrite) {
    const std::vector<Order> orders = dayOfOrders();
    const std::vector<QString> names = labels(orders.size());
    const CarrierExport exported = exportOrders(b2Layout(), orders, names, shop());
    expectGolden(exported, u"b2.csv"_s);
    EXPECT_EQ(exported.written, (std::vector<qsizetype>{0, 1}));
    EXPECT_EQ(exported.leftOut, 5);
    EXPECT_EQ(exported.messages,
              (QStringList{
                  u"3 行目: 品名を「藍染コースター 5枚組 ギフト包装 のし紙付き 特製化」に短くしました"_s,
                  u"4 行目: 配達時間帯「12:00-14:00」に当たる指定がないため空けました"_s,
                  u"4 行目: \U00009AD9 は使えません (書き出しませんでした)"_s,
                  u"5 行目: 「お届け先電話番号」がありません (書き出しませんでした)"_s,
                  u"6 行目: é は使えません (書き出しませんでした)"_s,
                  u"7 行目: 住所が欄に収まりません (北海道札幌市中央区北一条西二丁目1-1 "
                  u"札幌グランドタワーレジデンス北一条1205号室) (書き出しませんでした)"_s,
                  u"8 行目: \U00020BB7 は使えません (書き出しませんでした)"_s,
              }));
    const std::vector<QStringList> rows = rowsOf(exported, 42);
    ASSERT_EQ(rows.size(), 3u);
    const QStringList& second = rows[2];
    EXPECT_EQ(second[0], u"1002");
    EXPECT_EQ(second[4], u"2027/01/04");
    EXPECT_EQ(second[5], u"2027/01/09");
    EXPECT_EQ(second[6], u"1416");
    EXPECT_EQ(second[8], u"045-222-5555");
    EXPECT_EQ(second[11] + second[12], u"神奈川県横浜市西区みなとみらい二丁目2番1号横浜ランドマークタワー37階");
    EXPECT_EQ(second[13], u"株式会社ミナト商事 東日本営業本部 第二営業部");
    EXPECT_EQ(second[15], u"販売促進課 課長代理 高橋 健一郎");
    EXPECT_EQ(second[39], u"012345678901");
}

TEST(ExportOrders, ReplacesWithCommonStandInsOnlyWhenAllowedAndSaysSo) {
    ExportContext context = shop();
    context.substitute = true;
    const std::vector<Order> orders = dayOfOrders();
    const CarrierExport exported = exportOrders(b2Layout(), orders, labels(orders.size()), context);
    EXPECT_EQ(exported.written, (std::vector<qsizetype>{0, 1, 2, 6}));
    EXPECT_TRUE(exported.messages.contains(u"4 行目: 「\U00009AD9」を「高」にしました"_s));
    EXPECT_TRUE(exported.messages.contains(u"8 行目: 「\U00020BB7」を「吉」にしました"_s));
    EXPECT_TRUE(exported.messages.contains(u"6 行目: é は使えません (書き出しませんでした)"_s));
    const std::vector<QStringList> rows = rowsOf(exported, 42);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3][10], u"812-0011");
    EXPECT_EQ(rows[3][12], u"コーポ博多 3F");
    EXPECT_EQ(rows[3][15], u"高橋 美咲");
}

TEST(ExportOrders, WritesClickPostAndTheShippedLayouts) {
    const std::vector<Order> orders = dayOfOrders();
    const std::vector<QString> names = labels(orders.size());
    const CarrierExport clickPost = exportOrders(clickPostLayout(), orders, names, shop());
    expectGolden(clickPost, u"clickpost.csv"_s);
    rowsOf(clickPost, 8);
    for (const QString& name : {u"ehiden.txt"_s, u"yupack_print_r.txt"_s}) {
        const QString path = shippedLayout(name);
        const ExportLayout layout = parseExportLayout(contentOf(path), path);
        const CarrierExport exported = exportOrders(layout, orders, names, shop());
        expectGolden(exported, QString(name).replace(u".txt"_s, u".csv"_s));
        rowsOf(exported, layout.columns.size());
        EXPECT_EQ(exported.written.front(), 0) << name.toStdString();
        EXPECT_EQ(qsizetype(exported.written.size()) + exported.leftOut, qsizetype(orders.size()));
    }
}

TEST(ExportOrders, RefusesASenderOrCodesTheFormatRequires) {
    const std::vector<Order> orders = dayOfOrders();
    const std::vector<QString> names = labels(orders.size());
    ExportContext noCode = shop();
    noCode.billingCode.clear();
    ExportContext noTelephone = shop();
    noTelephone.sender.tel.clear();
    ExportContext longSender = shop();
    longSender.sender.name = u"雑貨と器のセレクトショップこもれび本店"_s;
    const struct {
        ExportContext context;
        QString message;
    } cases[] = {
        {noCode, u"「ご請求先顧客コード」がありません"_s},
        {noTelephone, u"「ご依頼主電話番号」がありません"_s},
        {longSender, u"ご依頼主: 名前が欄に収まりません (雑貨と器のセレクトショップこもれび本店)"_s},
    };
    for (const auto& c : cases) {
        try {
            exportOrders(b2Layout(), orders, names, c.context);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(TimeBandCode, ReadsTheBandsAsShopsWriteThem) {
    const struct {
        QString text;
        QString code;
    } cases[] = {
        {u"午前中"_s, u"0812"_s},        {u"午前中(8時～12時)"_s, u"0812"_s},
        {u"14時～16時"_s, u"1416"_s},    {u"16:00-18:00"_s, u"1618"_s},
        {u"１８時〜２０時"_s, u"1820"_s}, {u"19時から21時"_s, u"1921"_s},
        {u"1921"_s, u"1921"_s},          {u"12時～14時"_s, QString()},
        {u"指定なし"_s, QString()},       {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeBandCode(c.text), c.code) << c.text.toStdString();
    }
}

TEST(OrderDate, ReadsTheDatesAsShopsWriteThem) {
    EXPECT_EQ(orderDate(u"2027/01/08"), QDate(2027, 1, 8));
    EXPECT_EQ(orderDate(u"2027-1-8 10:00"), QDate(2027, 1, 8));
    EXPECT_EQ(orderDate(u"2027年1月8日(金)"), QDate(2027, 1, 8));
    EXPECT_EQ(orderDate(u"20270108"), QDate(2027, 1, 8));
    EXPECT_FALSE(orderDate(u"2027/02/30").isValid());
    EXPECT_FALSE(orderDate(u"最短").isValid());
}

}  // namespace

// Shop exports in each header style and both encodings, read into orders.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFileInfo>

#include "import/address_split.h"
#include "import/order_csv/column_mapping.h"
#include "import/order_file.h"
#include "import/order_file_error.h"
#include "shop_files/cp932.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = OrderFileError::Kind;

// An order as the test expects it, with the line it starts on and how many notes it has. The
// address lines and notes of a long address depend on where it is split: another test checks
// them.
struct ExpectedOrder {
    int line;
    Order order;
    // How many notes the order has; their texts are not compared.
    int notes;
    // When set, add1, add2 and the number of notes are left out of the comparison, and the rest is
    // still checked.
    bool longAddress = false;
};

// One export file and everything that reading it must give. The format and encoding are the texts
// the reader reports, so a change of their wording has to be made here as well.
struct Fixture {
    const char* name;
    QString file;
    QString format;
    QString encoding;
    std::vector<ExpectedOrder> orders;
    std::vector<SkippedRow> skipped;
};

// GoogleTest finds this function by the argument's type and prints the name; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const Fixture& fixture, std::ostream* out) {
    *out << fixture.name;
}

Order order(Destination destination, std::array<QString, 3> items, QString quantity,
            QString unitPrice, QString amount, QString shipping, QString number) {
    return {std::move(destination),
            std::move(items),
            std::move(quantity),
            std::move(unitPrice),
            std::move(shipping),
            std::move(amount),
            std::move(number),
            {},
            {}};
}

const Fixture kFixtures[] = {
    {"SplitColumnsCp932",
     u"split_columns_cp932.csv"_s,
     u"CSV"_s,
     u"Shift_JIS (CP932)"_s,
     {{2,
       order({u"100-0001"_s, u"東京都千代田区千代田1-1 サンプルビル3F"_s, u""_s, u"山田　太郎"_s,
              u"03-1111-2222"_s},
             {u"りんご, 青森産 5kg"_s}, u"1"_s, u"3000"_s, u""_s, u"800"_s,
             u"330123-20261201-0001"_s),
       0},
      // The recipient block is empty: the orderer's is the destination. Two rows, two items.
      {3,
       order({u"060-0042"_s, u"北海道札幌市中央区大通西1-1"_s, u""_s, u"佐藤　花子"_s,
              u"011-222-3333"_s},
             {u"みかん 2kg"_s, u"ぶどう"_s}, u"3"_s, u""_s, u"5000"_s, u"800"_s,
             u"330123-20261201-0002"_s),
       2},
      {5,
       order({u"604-8001"_s, u"京都府京都市中京区\"三条通\"河原町東入ル中島町78"_s, u""_s,
              u"高橋　恵子"_s, u"075-111-2222"_s},
             {u"茶葉セット"_s}, u"1"_s, u"2500"_s, u""_s, u"0"_s, u"330123-20261201-0003"_s),
       0}},
     {}},
    {"SingleColumnsCp932",
     u"single_columns_cp932.csv"_s,
     u"CSV"_s,
     u"Shift_JIS (CP932)"_s,
     {{2,
       order({u"812-0011"_s, u"福岡県福岡市博多区博多駅前1-1-1 博多サンプルビル5F"_s, u""_s,
              u"中村 美咲"_s, u"092-000-1111"_s},
             {u"紅茶"_s, u"クッキー"_s}, u"2"_s, u"1200"_s, u""_s, u"500"_s, u""_s),
       0},
      {3,
       order({u"900-0001"_s, u"沖縄県那覇市港町2-3-4"_s, u""_s, u"比嘉　健太"_s, u"0980001111"_s},
             {u"泡盛"_s}, u"1"_s, u""_s, u""_s, u""_s, u""_s),
       1},
      {6,
       order({u"730-0011"_s, u""_s, u""_s, u"森 大介"_s, u"082-000-0000"_s}, {u"お好みソース"_s},
             u"1"_s, u"800"_s, u""_s, u"600"_s, u""_s),
       0, true}},
     {{4, u"住所がありません"_s},
      {5, u"列の数が見出しと合いません (見出しは 9 列、この行は 4 列)"_s}}},
    {"AmazonTsvUtf8",
     u"amazon_report_utf8.tsv"_s,
     u"TSV"_s,
     u"UTF-8"_s,
     {{2,
       order({u"530-0001"_s, u"大阪府大阪市北区梅田1-1-3"_s, u"大阪駅前第1ビル12F"_s, u"田中 健"_s,
              u"06-6345-0000"_s},
             {u"オーガニック緑茶 ティーバッグ 2g×50袋 国産 静岡県産"_s}, u"1"_s, u"1980"_s,
             u"1980"_s, u"0"_s, u"250-1111111-1111111"_s),
       1},
      // Four rows of one order: three items kept, quantities and item amounts added up.
      {3,
       order({u"101-0054"_s, u"東京都千代田区錦町1-2"_s, u""_s, u"小林 優"_s, u"09012345678"_s},
             {u"鉛筆"_s, u"消しゴム"_s, u"ノート"_s}, u"7"_s, u""_s, u"920"_s, u"350"_s,
             u"250-2222222-2222222"_s),
       2}},
     {}},
    {"ShopifyUtf8Bom",
     u"shopify_orders_bom.csv"_s,
     u"CSV"_s,
     u"UTF-8 (BOM)"_s,
     // Quoted line breaks: in the first order's notes, in the second one's address.
     {{2,
       order({u"460-0008"_s, u"愛知県名古屋市中区栄3-4-5"_s, u"栄ハイツ101"_s,
              u"株式会社サンプル　伊藤 花子"_s, u"052-111-2222"_s},
             {u"マグカップ"_s, u"コースター"_s}, u"3"_s, u"1200"_s, u"3600"_s, u"500"_s,
             u"#1001"_s),
       0},
      {5,
       order({u"810-0001"_s, u"福岡県福岡市中央区天神2-1"_s, u"コーポ天神 202"_s, u"渡辺 翔"_s,
              u"092-222-3333"_s},
             {u"ハンドタオル"_s}, u"1"_s, u"2500"_s, u"2500"_s, u"500"_s, u"#1002"_s),
       0}},
     {}},
};

// The notes of all orders are in one list, and each refers to its order by index, not by line.
int notesOf(const OrderFile& file, int order) {
    return static_cast<int>(
        std::count_if(file.notes.begin(), file.notes.end(),
                      [order](const OrderNote& n) { return n.order == order; }));
}

// Shared by both encoding tests, so it compares nothing that depends on the encoding. The ASSERT
// checks guard the indexing below them; they leave this function, but the calling test goes on.
void expectOrders(const OrderFile& file, const Fixture& fixture) {
    ASSERT_EQ(file.orders.size(), fixture.orders.size());
    ASSERT_EQ(file.orderLines.size(), fixture.orders.size());
    for (std::size_t i = 0; i < fixture.orders.size(); ++i) {
        const ExpectedOrder& expected = fixture.orders[i];
        EXPECT_EQ(file.orderLines[i], expected.line) << "order " << i;
        // A copy, because the address lines may be cleared while the file is const.
        Order got = file.orders[i];
        if (expected.longAddress) {
            // The expected order has empty address lines here, so clearing these makes the two
            // destinations comparable by their other fields.
            got.destination.add1.clear();
            got.destination.add2.clear();
        }
        EXPECT_EQ(got.destination, expected.order.destination) << "order " << i;
        EXPECT_EQ(got.items, expected.order.items) << "order " << i;
        // Four values in one list, so a failure shows all of them and a swapped pair can be seen
        // at once.
        EXPECT_EQ((QStringList{got.quantity, got.unitPrice, got.amount, got.shipping}),
                  (QStringList{expected.order.quantity, expected.order.unitPrice,
                               expected.order.amount, expected.order.shipping}))
            << "order " << i;
        EXPECT_EQ(got.orderNumber, expected.order.orderNumber) << "order " << i;
        if (!expected.longAddress) {
            EXPECT_EQ(notesOf(file, static_cast<int>(i)), expected.notes) << "order " << i;
        }
    }
    ASSERT_EQ(file.skipped.size(), fixture.skipped.size());
    // Skipped rows are compared in file order, by line and by exact reason.
    for (std::size_t i = 0; i < fixture.skipped.size(); ++i) {
        EXPECT_EQ(file.skipped[i].line, fixture.skipped[i].line);
        EXPECT_EQ(file.skipped[i].reason, fixture.skipped[i].reason);
    }
}

class ShopExport : public testing::TestWithParam<Fixture> {
protected:
    // Reads the file again at each call, so each test keeps the result in a variable of its own.
    QByteArray bytes() const { return contentOf(testDataPath(u"orders/"_s + GetParam().file)); }
};

TEST_P(ShopExport, GivesItsOrdersNotesAndSkippedRows) {
    const Fixture& fixture = GetParam();
    const QByteArray data = bytes();
    // Stops before reading when there are no bytes, so that a data file that could not be found is
    // not mistaken for a fault of the reader.
    ASSERT_FALSE(data.isEmpty());
    // No mappings are passed: these headers must be recognised without help.
    const OrderFile file = readOrderFile(data, fixture.file, {});
    EXPECT_EQ(file.format, fixture.format);
    EXPECT_EQ(file.encoding, fixture.encoding);
    expectOrders(file, fixture);
}

// The same export saved in the other encoding, with and without a byte-order mark, and with
// the other line end, reads the same.
TEST_P(ShopExport, ReadsTheSameInTheOtherEncoding) {
    const Fixture& fixture = GetParam();
    const QByteArray data = bytes();
    const bool cp932 = fixture.encoding.startsWith(u"Shift_JIS"_s);
    // The text is decoded first, so that it can be encoded the other way below. The byte-order
    // mark is taken out, because it is no part of the text and would otherwise go into the CP932
    // bytes.
    const QString text =
        cp932 ? fromCp932(data) : QString::fromUtf8(data).remove(QChar(QChar::ByteOrderMark));
    QString otherLineEnds = text;
    // The test for CR LF comes first because replacing LF in such a text would turn each CR LF
    // into CR CR LF. Line ends inside quoted fields change too, which does no harm: they are read
    // as LF in both cases.
    if (text.contains(u"\r\n"_s)) {
        otherLineEnds.replace(u"\r\n"_s, u"\n"_s);
    } else {
        otherLineEnds.replace(u"\n"_s, u"\r\n"_s);
    }
    // Two variants for each file. A CP932 file becomes UTF-8 without a mark, then UTF-8 with a
    // mark and the other line ends. A UTF-8 file becomes CP932 with either line end, as that
    // encoding has no mark.
    const std::vector<QByteArray> others =
        cp932 ? std::vector<QByteArray>{text.toUtf8(), "\xEF\xBB\xBF" + otherLineEnds.toUtf8()}
              : std::vector<QByteArray>{toCp932(text), toCp932(otherLineEnds)};
    for (const QByteArray& other : others) {
        const OrderFile file = readOrderFile(other, fixture.file, {});
        // Makes sure the variant was really detected as another encoding; the same expected orders
        // alone would not show that.
        EXPECT_NE(file.encoding, fixture.encoding);
        expectOrders(file, fixture);
    }
}

// One run of both tests for each fixture. The lambda supplies the last part of the test name,
// which GoogleTest allows to hold letters, digits and underscores and which must be unique.
INSTANTIATE_TEST_SUITE_P(EachHeaderStyle, ShopExport, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

TEST(ShopExportAddress, ALongAddressKeepsAllItsTextAndIsNotedWhenALineStaysTooLong) {
    const OrderFile file = readOrderFile(
        contentOf(testDataPath(u"orders/single_columns_cp932.csv"_s)), u"s.csv"_s, {});
    // The third order's address has 48 characters.
    ASSERT_EQ(file.orders.size(), 3u);
    const Destination& d = file.orders[2].destination;
    QString together = d.add1 + d.add2;
    together.remove(u' ');
    EXPECT_EQ(together,
              u"広島県広島市中区基町10-52広島サンプルマンション1205号室にお住まいの方へお届け"_s);
    const bool tooLong =
        d.add1.size() > kAddressLineWarnLength || d.add2.size() > kAddressLineWarnLength;
    EXPECT_EQ(notesOf(file, 2), tooLong ? 1 : 0);
}

// Runs the reader on bytes that must be refused and hands the error back as a copy, so the tests
// can check it outside a try block. The file name is fixed, which is why the expected messages
// begin with orders.csv.
OrderFileError failure(const QByteArray& bytes, const std::vector<ColumnMapping>& mappings = {}) {
    try {
        readOrderFile(bytes, u"orders.csv"_s, mappings);
    } catch (const OrderFileError& error) {
        return error;
    }
    // A file read without an error fails the test here. The function must still return something,
    // so the caller goes on with an empty error and may report further failures that follow from
    // this one.
    ADD_FAILURE() << "read without an error: " << bytes.left(80).toStdString();
    return OrderFileError(Kind::Syntax, {});
}

TEST(ShopExportFailure, UnknownHeadersAreListedWithTheFirstRows) {
    const OrderFileError error = failure(contentOf(testDataPath(u"orders/unknown_headers.csv"_s)));
    EXPECT_EQ(error.kind(), Kind::UnknownHeaders);
    const QStringList headers{u"管理No"_s, u"受取人"_s, u"住まい"_s, u"連絡"_s, u"品物"_s};
    EXPECT_EQ(error.headers(), headers);
    ASSERT_EQ(error.firstRows().size(), 2u);
    // Second row, second column: the cell under 受取人. The rows keep the order of the file's
    // columns, so they can be shown beneath the headers.
    EXPECT_EQ(error.firstRows()[1].at(1), u"木村 彩"_s);
    // The start of the message is compared, and then each header is looked for by itself, so the
    // way the headers are listed may change.
    EXPECT_TRUE(error.message().startsWith(u"orders.csv の 1 行目: 見出しを認識できません"_s));
    for (const QString& header : headers) {
        EXPECT_TRUE(error.message().contains(header)) << header.toStdString();
    }
}

TEST(ShopExportFailure, AMappingReadsTheUnknownHeaders) {
    // The name "m" would appear in the messages for a faulty mapping and has no part in reading
    // the orders.
    const std::vector<ColumnMapping> mappings =
        parseColumnMappings(contentOf(testDataPath(u"orders/unknown_headers.mapping"_s)), u"m"_s);
    const OrderFile file = readOrderFile(contentOf(testDataPath(u"orders/unknown_headers.csv"_s)),
                                         u"u.csv"_s, mappings);
    ASSERT_EQ(file.orders.size(), 1u);
    // The postal code is empty because none of the file's five headers is for one. That does not
    // stop the order from being read; address and name are the columns a mapping must have.
    EXPECT_EQ(file.orders[0].destination,
              (Destination{u""_s, u"京都府京都市下京区東塩小路町721-1"_s, u""_s, u"高橋 誠"_s,
                           u"075-000-0000"_s}));
    EXPECT_EQ(file.orders[0].items[0], u"茶葉"_s);
    EXPECT_EQ(file.orders[0].orderNumber, u"A001"_s);
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, 3);

    // A mapping made for other headers does not fit.
    ColumnMapping other = mappings.front();
    // The columns still fit the file. Only the headers differ, so the refusal comes from the
    // comparison of headers and not from a missing column.
    other.headers = QStringList{u"x"_s, u"y"_s};
    const OrderFileError error =
        failure(contentOf(testDataPath(u"orders/unknown_headers.csv"_s)), {other});
    // The same file without any mapping gives UnknownHeaders. Once mappings are given and none
    // fits, the kind is Mapping, so callers can tell the two apart.
    EXPECT_EQ(error.kind(), Kind::Mapping);
    EXPECT_EQ(error.headers().size(), 5);
}

TEST(ShopExportFailure, EachProblemNamesTheFileTheLineAndWhat) {
    // Faults that belong to a line name it, and those of the whole file, such as the spreadsheet
    // and the empty one, name just the file. The bytes of the spreadsheet case are given with
    // their length, 8, because they contain zero bytes at which a plain C string would end.
    const struct {
        const char* what;
        QByteArray bytes;
        // MissingColumn differs from UnknownHeaders: here some headers are understood, for example
        // お届け先氏名, but the address or the name is not among them. NotText covers content that is no
        // table at all, including a mail without commas or tabs.
        Kind kind;
        QString message;
    } cases[] = {
        {"broken quote", contentOf(testDataPath(u"orders/broken_quote.csv"_s)), Kind::Syntax,
         u"orders.csv の 3 行目: 引用符 (\") の対応が取れていません。閉じる引用符の後に区切り文字がありません"_s},
        {"quote open at the end", "住所,氏名\n\"東京都,山田\n", Kind::Syntax,
         u"orders.csv の 2 行目: 引用符 (\") が閉じられていません"_s},
        {"spreadsheet", QByteArray("PK\x03\x04\x14\x00\x06\x00", 8), Kind::NotText,
         u"orders.csv: Excel などのファイルで、CSV ではありません。CSV 形式で保存し直してください"_s},
        {"control bytes", QByteArray("住所,氏名\nab\x01\x02,c\n"), Kind::NotText,
         u"orders.csv の 2 行目: 制御文字があります。テキストの CSV ファイルではないようです"_s},
        {"neither UTF-8 nor CP932", "住所,氏名\n\x81\x20,x\n", Kind::NotText,
         u"orders.csv の 2 行目: 文字コードを判別できません (UTF-8 でも Shift_JIS でもありません)"_s},
        {"an order mail", "ご注文ありがとうございます。\n山田 太郎 様\n", Kind::NotText,
         u"orders.csv の 1 行目: カンマ区切りでもタブ区切りでもなく、CSV ファイルではありません"_s},
        {"empty", "\r\n\r\n", Kind::Syntax, u"orders.csv: 空のファイルです"_s},
        {"no address column", "お届け先郵便番号,お届け先氏名\n100-0001,山田\n", Kind::MissingColumn,
         u"orders.csv の 1 行目: 住所の列がありません。列の対応表を指定してください (見出し: "
         u"「お届け先郵便番号」、「お届け先氏名」)"_s},
        {"no name column", "番号,お届け先住所\n1,東京都\n", Kind::MissingColumn,
         u"orders.csv の 1 行目: 氏名の列がありません。列の対応表を指定してください (見出し: "
         u"「番号」、「お届け先住所」)"_s},
    };
    for (const auto& c : cases) {
        // No mappings are passed, so each fault comes from the bytes or from the built-in headers.
        const OrderFileError error = failure(c.bytes);
        EXPECT_EQ(error.kind(), c.kind) << c.what;
        EXPECT_EQ(error.message(), c.message) << c.what;
    }
}

TEST(OrderJsonLines, ReadTheTransfersAndSkipTheOnesWithoutText) {
    const QByteArray lines =
        R"({"zip":"100-0001","add1":"東京都千代田区千代田1-1","add2":"","name":"山田 太郎","tel":"03-0000-0000","warning":"","memo":[],"message":null})"
        "\n\n"
        R"({"zip":"","add1":"","add2":"","name":"","tel":"","warning":"","memo":[],"message":"転送テキストがありません"})"
        "\n"
        R"({"zip":"530-0001","add1":"大阪府大阪市北区","add2":"梅田ビル","name":"田中 健","tel":"","warning":"","memo":[],"message":null})"
        "\n";
    const OrderFile file = readOrderFile(lines, u"t.jsonl"_s, {});
    EXPECT_EQ(file.format, u"JSON Lines"_s);
    ASSERT_EQ(file.orders.size(), 2u);
    EXPECT_EQ(file.orders[1].destination, (Destination{u"530-0001"_s, u"大阪府大阪市北区"_s,
                                                       u"梅田ビル"_s, u"田中 健"_s, u""_s}));
    EXPECT_EQ(file.orderLines, (std::vector<int>{1, 4}));
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, 3);
    EXPECT_EQ(file.skipped[0].reason, u"転送テキストがありません"_s);

    try {
        readOrderFile("{\"zip\":\"1\"}\n{broken\n", u"t.jsonl"_s, {});
        FAIL();
    } catch (const OrderFileError& error) {
        EXPECT_EQ(error.message(), u"t.jsonl の 2 行目: JSON のオブジェクトとして読めません"_s);
    }
}

TEST(OrderJsonLines, AnAddressOnlyOnTheSecondLineMovesUpAsInAShopExport) {
    const OrderFile csv =
        readOrderFile("郵便番号,住所,建物,氏名\n530-0001,,大阪府大阪市北区梅田1-1,田中 健\n",
                      u"o.csv"_s, {});
    const OrderFile lines = readOrderFile(
        R"({"zip":"530-0001","add1":"","add2":"大阪府大阪市北区梅田1-1","name":"田中 健","tel":""})"
        "\n",
        u"t.jsonl"_s, {});
    ASSERT_EQ(csv.orders.size(), 1u);
    ASSERT_EQ(lines.orders.size(), 1u);
    EXPECT_EQ(csv.orders[0].destination.add1, u"大阪府大阪市北区梅田1-1"_s);
    EXPECT_EQ(lines.orders[0].destination, csv.orders[0].destination);
}

}  // namespace

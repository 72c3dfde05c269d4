/*
 * Checks the text form of column mappings and how a mapping is picked and applied. Mappings are
 * written to text and read back, and faulty text must be refused with a message that tells where
 * the fault is. A mapping is then chosen by comparing its headers with those of a file, and turned
 * into a plan, which fails when the file lacks a mapped header. Refusals are expected as
 * OrderFileError.
 */
#include <gtest/gtest.h>

#include "import/order_csv/column_mapping.h"
#include "import/order_file_error.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum MappedField;

TEST(ColumnMappings, WrittenAndReadBackUnchanged) {
    // The first mapping has a comma and double quotes inside headers, which would break the header
    // list if written bare. The second has no headers, repeats PostalCode and Name, and holds
    // "addr=1", so repeats, their order and a second equals sign in a line must all survive.
    const std::vector<ColumnMapping> mappings{
        {{u"番号"_s, u"宛名"_s, u"住所, 番地"_s, u"建物"_s, u"電話 \"自宅\""_s},
         {{OrderNumber, u"番号"_s},
          {Name, u"宛名"_s},
          {Address, u"住所, 番地"_s},
          {Address2, u"建物"_s},
          {Telephone, u"電話 \"自宅\""_s}}},
        {{},
         {{PostalCode, u"〒1"_s},
          {PostalCode, u"〒2"_s},
          {Address, u"addr=1"_s},
          {Name, u"姓"_s},
          {Name, u"名"_s},
          {Company, u"会社"_s},
          {Item, u"品"_s},
          {Quantity, u"数"_s},
          {UnitPrice, u"価"_s},
          {Amount, u"額"_s},
          {Shipping, u"送"_s}}},
    };
    const QByteArray text = formatColumnMappings(mappings);
    EXPECT_EQ(parseColumnMappings(text, u"m.txt"_s), mappings) << text.toStdString();
}

TEST(ColumnMappings, ReadCommentsByteOrderMarkCrLfAndAFirstSectionWithoutItsLine) {
    const QByteArray text =
        "\xEF\xBB\xBF# comment\r\n\r\nNAME = 宛名\r\naddress=住所\r\n; another\r\n";
    const std::vector<ColumnMapping> mappings = parseColumnMappings(text, u"m.txt"_s);
    ASSERT_EQ(mappings.size(), 1u);
    // Without a headers line the mapping is bound to no particular file.
    EXPECT_TRUE(mappings.front().headers.isEmpty());
    EXPECT_EQ(mappings.front().columns, (std::vector<std::pair<MappedField, QString>>{
                                            {Name, u"宛名"_s}, {Address, u"住所"_s}}));
}

TEST(ColumnMappings, FaultsNameTheFileAndLine) {
    const struct {
        QByteArray text;
        QString message;
    } cases[] = {
        {"name=a\naddress=b\nzipcode=c\n", u"m.txt の 3 行目: 知らないキーです: zipcode"_s},
        {"name=a\naddress\n", u"m.txt の 2 行目: 「キー=見出し」の形ではありません: address"_s},
        {"name=\n", u"m.txt の 1 行目: name の見出しが空です"_s},
        {"headers=a,\"b\nname=a\naddress=b\n",
         u"m.txt の 1 行目: 引用符 (\") が閉じられていません"_s},
        {"[mapping]\nname=a\n[mapping]\nname=b\naddress=c\n",
         u"m.txt の 3 行目: 対応表に住所 (address) と氏名 (name) の列が必要です"_s},
        {"# nothing\n", u"m.txt: 列の対応がひとつもありません"_s},
    };
    for (const auto& c : cases) {
        try {
            parseColumnMappings(c.text, u"m.txt"_s);
            // Reached when nothing was thrown; without it, text accepted by mistake would pass.
            ADD_FAILURE() << c.text.toStdString();
        } catch (const OrderFileError& error) {
            EXPECT_EQ(error.kind(), OrderFileError::Kind::Mapping);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(ColumnMappings, TheOneMadeForTheHeadersWinsOverOneForAnyFile) {
    const std::vector<ColumnMapping> mappings{
        {{u"a"_s, u"b"_s}, {{Name, u"a"_s}, {Address, u"b"_s}}},
        {{}, {{Name, u"x"_s}, {Address, u"y"_s}}},
        {{u"c"_s, u"d"_s}, {{Name, u"c"_s}, {Address, u"d"_s}}},
    };
    // The mapping for any file stands earlier in the list, yet the exact match at index 2 is
    // chosen, and the blanks around d do not count. The result points into the vector passed in,
    // so that vector must outlive it.
    EXPECT_EQ(mappingFor(mappings, {u"c"_s, u" d "_s}), &mappings[2]);
    EXPECT_EQ(mappingFor(mappings, {u"a"_s, u"b"_s}), &mappings[0]);
    EXPECT_EQ(mappingFor(mappings, {u"x"_s, u"y"_s}), &mappings[1]);
    // With no fitting headers and no mapping for any file, the result is null, so callers have to
    // test it.
    EXPECT_EQ(mappingFor({mappings[0]}, {u"x"_s, u"y"_s}), nullptr);
}

TEST(ColumnMappings, AHeaderTheFileLacksIsNamed) {
    const ColumnMapping mapping{{}, {{Name, u"宛名"_s}, {Address, u"住所"_s}}};
    try {
        planFromMapping(mapping, {u"宛名"_s, u"所在"_s}, u"o.csv"_s, 1);
        FAIL();
    } catch (const OrderFileError& error) {
        EXPECT_EQ(error.message(),
                  u"o.csv の 1 行目: 対応表の見出し「住所」がこのファイルにありません"_s);
        // The error also carries the headers the file does have, for showing them next to the
        // missing one.
        EXPECT_EQ(error.headers(), (QStringList{u"宛名"_s, u"所在"_s}));
    }
}

}  // namespace

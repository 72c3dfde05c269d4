#include "carrier/export_layout.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/qstring_printer.h"
#include "tests/support/test_files.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString shippedLayout(const QString& name) {
    return qEnvironmentVariable("RIVO_SOURCE_DIR") + u"/carrier/layouts/"_s + name;
}

TEST(BuiltInLayouts, HaveTheCarriersColumnsInOrder) {
    const ExportLayout b2 = b2Layout();
    ASSERT_EQ(b2.columns.size(), 42u);
    EXPECT_EQ(b2.columns[0].title, u"お客様管理番号");
    EXPECT_EQ(b2.columns[11].title, u"お届け先住所");
    EXPECT_EQ(b2.columns[15].title, u"お届け先名");
    EXPECT_EQ(b2.columns[41].title, u"運賃管理番号");
    EXPECT_EQ(clickPostLayout().columns.size(), 8u);
}

TEST(ParseExportLayout, ReadsTheShippedLayouts) {
    for (const QString& name : {u"ehiden.txt"_s, u"yupack_print_r.txt"_s}) {
        const QString path = shippedLayout(name);
        const ExportLayout layout = parseExportLayout(contentOf(path), path);
        EXPECT_FALSE(layout.name.isEmpty()) << name.toStdString();
        EXPECT_GE(layout.columns.size(), 15u) << name.toStdString();
        EXPECT_TRUE(layout.header);
    }
}

TEST(ParseExportLayout, ReadsEachPartOfAColumn) {
    const ExportLayout layout = parseExportLayout(
        "\xEF\xBB\xBF# a comment\r\nname=試し\r\nheader=no\r\ncharset=cp932\r\n"
        "column=住所2,address 2/3,全角16,required\r\n"
        "column=\"便種, 区分\",=\"0,1\"\r\n"
        "column=電話,tel,半角14\ncolumn=名前,name,幅16\n",
        u"試し.txt"_s);
    EXPECT_EQ(layout.name, u"試し");
    EXPECT_FALSE(layout.header);
    EXPECT_EQ(layout.charset, CarrierCharset::Cp932);
    ASSERT_EQ(layout.columns.size(), 4u);
    const ExportColumn& address = layout.columns[0];
    EXPECT_EQ(address.source, ExportSource::Address);
    EXPECT_EQ(address.part, 2);
    EXPECT_EQ(address.parts, 3);
    EXPECT_EQ(address.limit.rule, WidthRule::Full);
    EXPECT_EQ(address.limit.limit, 16);
    EXPECT_TRUE(address.required);
    EXPECT_EQ(layout.columns[1].title, u"便種, 区分");
    EXPECT_EQ(layout.columns[1].source, ExportSource::Fixed);
    EXPECT_EQ(layout.columns[1].fixed, u"0,1");
    EXPECT_EQ(layout.columns[2].limit.rule, WidthRule::Half);
    EXPECT_EQ(layout.columns[3].limit.rule, WidthRule::Mixed);
}

TEST(ParseExportLayout, NamesTheLineOfWhatItCannotRead) {
    const struct {
        QByteArray text;
        QString message;
    } cases[] = {
        {"name=x\ncolumn=住所,adress 1/2\n", u"x.txt の 2 行目: 「adress 1/2」は列の内容として使えません"_s},
        {"column=住所,address 3/2\n", u"x.txt の 1 行目: 「address 3/2」は列の内容として使えません"_s},
        {"column=電話,tel 2\n", u"x.txt の 1 行目: 「tel 2」は列の内容として使えません"_s},
        {"column=電話,tel,半角0\n", u"x.txt の 1 行目: 「半角0」は長さの指定 (全角N、半角N、幅N) でも required でもありません"_s},
        {"\n\ncolumn=電話\n", u"x.txt の 3 行目: column= には列の名前と内容をカンマで区切って書きます"_s},
        {"header=maybe\n", u"x.txt の 1 行目: header= は yes か no です"_s},
        {"colour=red\n", u"x.txt の 1 行目: 「colour」というキーはありません"_s},
        {"name only\n", u"x.txt の 1 行目: 「キー=値」の形ではありません"_s},
        {"# nothing\nname=x\n", u"x.txt に列 (column=) がありません"_s},
    };
    for (const auto& c : cases) {
        try {
            parseExportLayout(c.text, u"x.txt"_s);
            ADD_FAILURE() << c.text.constData();
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

}  // namespace

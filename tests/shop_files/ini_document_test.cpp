#include <gtest/gtest.h>

#include "shop_files/cp932.h"
#include "shop_files/ini_document.h"

using namespace Qt::Literals::StringLiterals;

namespace {

IniDocument documentOf(const QString& text) {
    return IniDocument::fromCp932(toCp932(text));
}

TEST(IniDocument, ReadsNamesAndValuesByTheFileRules) {
    const IniDocument document = documentOf(
        u"[Main]\r\n"
        "Plain=value\r\n"
        "  Spaced\t =   two  words  \r\n"
        "Double=\"  kept blanks  \"\r\n"
        "Single= 'quoted' \r\n"
        "Mixed=\"open'\r\n"
        "Lone=\"\r\n"
        "Empty=\r\n"
        "EqualsInside=a=b\r\n"
        "dup=first\r\n"
        "DUP=second\r\n"
        ";Comment=hidden\r\n"
        "no equals sign\r\n"
        "Wide=全角　スペース　\r\n"
        "[ Other Section ]\r\n"
        "key=other\r\n"
        "[ーー]\n"  // 81 5B: a trail byte that looks like "["
        "表=ソ\n"   // 95 5C, 83 5C: trail bytes that look like "\"
        "[main]\r\n"
        "Late=never\r\n"
        "[unclosed\r\n"
        "k=v"_s);
    const struct {
        QString section;
        QString key;
        std::optional<QString> value;
    } cases[] = {
        {u"Main"_s, u"Plain"_s, u"value"_s},
        {u" MAIN "_s, u"\tplain "_s, u"value"_s},
        {u"Main"_s, u"Spaced"_s, u"two  words"_s},
        {u"Main"_s, u"Double"_s, u"  kept blanks  "_s},
        {u"Main"_s, u"Single"_s, u"quoted"_s},
        {u"Main"_s, u"Mixed"_s, u"\"open'"_s},
        {u"Main"_s, u"Lone"_s, u"\""_s},
        {u"Main"_s, u"Empty"_s, u""_s},
        {u"Main"_s, u"EqualsInside"_s, u"a=b"_s},
        {u"Main"_s, u"Dup"_s, u"first"_s},
        {u"Main"_s, u";Comment"_s, std::nullopt},
        {u"Main"_s, u"no equals sign"_s, std::nullopt},
        {u"Main"_s, u"Wide"_s, u"全角　スペース　"_s},  // only blanks up to U+0020 are trimmed
        {u"other section"_s, u"KEY"_s, u"other"_s},
        {u"ーー"_s, u"表"_s, u"ソ"_s},
        {u"Main"_s, u"Late"_s, std::nullopt},  // only the first section of a name counts
        {u"unclosed"_s, u"k"_s, u"v"_s},
        {u"Main"_s, u"Missing"_s, std::nullopt},
        {u"Missing"_s, u"Plain"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document.value(c.section, c.key), c.value)
            << c.section.toStdString() << " / " << c.key.toStdString();
    }
}

TEST(IniDocument, ReadsAtMost2047CodeUnitsOfAValue) {
    const QString longText(3000, u'あ');
    const IniDocument document =
        documentOf(u"[s]\r\nplain="_s + longText + u"\r\nquoted=\"x"_s + longText + u"\"\r\n"_s);
    EXPECT_EQ(document.value(u"s", u"plain"), longText.left(2047));
    EXPECT_EQ(document.value(u"s", u"quoted"), (u"x"_s + longText).left(2047));
}

TEST(IniDocument, ReadsIntegersInDecimalAndHexadecimal) {
    const struct {
        QString text;
        std::optional<int> value;
    } cases[] = {
        {u"42"_s, 42},
        {u"-7"_s, -7},
        {u"+7"_s, 7},
        {u"007"_s, 7},
        {u"2147483647"_s, 2147483647},
        {u"-2147483648"_s, -2147483647 - 1},
        {u"0x1F"_s, 31},
        {u"0X1f"_s, 31},
        {u"0x0"_s, 0},
        {u"$1F"_s, 31},
        {u"$ff"_s, 255},
        {u"0xFFFFFFFF"_s, -1},
        {u"0x"_s, std::nullopt},
        {u"$"_s, std::nullopt},
        {u"0x1G"_s, std::nullopt},
        {u"0x100000000"_s, std::nullopt},
        {u"-0x10"_s, std::nullopt},
        {u"-$10"_s, std::nullopt},
        {u"2147483648"_s, std::nullopt},
        {u"-2147483649"_s, std::nullopt},
        {u"1.5"_s, std::nullopt},
        {u"12abc"_s, std::nullopt},
        {u"1 2"_s, std::nullopt},
        {u"１２"_s, std::nullopt},
        {u"-"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseIniInteger(c.text), c.value) << c.text.toStdString();
    }
}

TEST(IniDocument, SettingAValueKeepsEveryOtherLineByteForByte) {
    const QByteArray original =
        "; \x8f\x91\x82\xab\x8a\xb7\x82\xa6\x82\xe9\x82\xc8\r\n"  // a code page 932 comment
        "[ Main ]\r\n"
        " KEY = old \r\n"
        "broken=\x81\x20\xff\r\n"  // bytes that decode to nothing survive untouched
        "other=1\n"                // a bare line feed
        "\r\n"
        "[Tail]\r\n"
        "z=9";  // no line end at the end of the file
    IniDocument document = IniDocument::fromCp932(original);

    document.setValue(u"main", u"Key", u"新しい値"_s);
    EXPECT_EQ(document.toCp932(),
              QByteArray("; \x8f\x91\x82\xab\x8a\xb7\x82\xa6\x82\xe9\x82\xc8\r\n"
                         "[ Main ]\r\n"
                         "Key=\x90\x56\x82\xb5\x82\xa2\x92\x6c\r\n"
                         "broken=\x81\x20\xff\r\n"
                         "other=1\r\n"
                         "\r\n"
                         "[Tail]\r\n"
                         "z=9\r\n"));

    // A new key goes after the section's last line, before the blank line that ends it.
    document.setValue(u"Main", u"Added", u"a"_s);
    document.setValue(u"New", u"k", u"v"_s);
    const QByteArray bytes = document.toCp932();
    EXPECT_EQ(bytes.mid(bytes.indexOf("other=1")),
              QByteArray("other=1\r\nAdded=a\r\n\r\n[Tail]\r\nz=9\r\n[New]\r\nk=v\r\n"));
}

TEST(IniDocument, ANewDocumentHoldsOneSectionPerName) {
    IniDocument document;
    document.setValue(u"長３封筒(横)", u"PrnName", u"プリンタ"_s);
    document.setValue(u"長３封筒(横)", u"PrnNoIndex", u"2"_s);
    document.setValue(u" 長３封筒(横) ", u"PRNNAME", u"別のプリンタ"_s);
    EXPECT_EQ(fromCp932(document.toCp932()),
              u"[長３封筒(横)]\r\nPRNNAME=別のプリンタ\r\nPrnNoIndex=2\r\n"_s);
}

TEST(IniDocument, ValuesReadBackAsTheyWereWritten) {
    const struct {
        QString value;
        QString line;
        QString readBack;
    } cases[] = {
        {u"plain"_s, u"k=plain"_s, u"plain"_s},
        {u""_s, u"k="_s, u""_s},
        {u"  leading"_s, u"k=\"  leading\""_s, u"  leading"_s},
        {u"trailing "_s, u"k=\"trailing \""_s, u"trailing "_s},
        {u"\"quoted\""_s, u"k=\"\"quoted\"\""_s, u"\"quoted\""_s},
        {u"'single'"_s, u"k=\"'single'\""_s, u"'single'"_s},
        {u"a\"b"_s, u"k=a\"b"_s, u"a\"b"_s},
        {u"\""_s, u"k=\""_s, u"\""_s},
        {u"全角　"_s, u"k=全角　"_s, u"全角　"_s},
        {u"two\r\nlines"_s, u"k=two  lines"_s, u"two  lines"_s},
        {u"[s]\nk=injected"_s, u"k=[s] k=injected"_s, u"[s] k=injected"_s},
    };
    for (const auto& c : cases) {
        IniDocument document;
        document.setValue(u"s", u"k", c.value);
        EXPECT_EQ(fromCp932(document.toCp932()), u"[s]\r\n"_s + c.line + u"\r\n"_s)
            << c.value.toStdString();
        EXPECT_EQ(IniDocument::fromCp932(document.toCp932()).value(u"s", u"k"), c.readBack)
            << c.value.toStdString();
    }
}

}  // namespace

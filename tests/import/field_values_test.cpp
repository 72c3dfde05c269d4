#include <gtest/gtest.h>

#include "import/order_csv/field_values.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TextCase {
    QStringList parts;
    // The expected text. For input that fits no known form it is still filled, so that nothing the
    // shop wrote is lost: eight digits come back as they were, with a note.
    QString text;
    bool noted;
};

TEST(PostalCodeText, WrittenNnnNnnnWithLostZerosRestoredAndNoted) {
    // Zeros are restored from the left. Six digits, 600001, become 0600001 and then 060-0001; in
    // separate parts each is filled to its own width, so 60 and 42 give 060 and 0042. Empty parts
    // give empty text without a lone hyphen.
    const TextCase cases[] = {
        {{u"100-0001"_s}, u"100-0001"_s, false},
        {{u"1000001"_s}, u"100-0001"_s, false},
        {{u"〒１００－０００１"_s}, u"100-0001"_s, false},
        {{u"100ー0001"_s}, u"100-0001"_s, false},
        {{u"600001"_s}, u"060-0001"_s, true},
        {{u"100"_s, u"0001"_s}, u"100-0001"_s, false},
        {{u"60"_s, u"42"_s}, u"060-0042"_s, true},
        {{u"4"_s, u"1"_s}, u"004-0001"_s, true},
        {{u""_s, u""_s}, u""_s, false},
        {{u"60-001"_s}, u"60-001"_s, true},
        {{u"10000012"_s}, u"10000012"_s, true},
        {{u"SW1A 1AA"_s}, u"SW1A1AA"_s, true},
    };
    for (const TextCase& c : cases) {
        const CheckedText result = postalCodeText(c.parts);
        EXPECT_EQ(result.text, c.text) << c.parts.join(u'|').toStdString();
        // Just the presence of a note is checked, so its wording can change freely.
        EXPECT_EQ(!result.note.isEmpty(), c.noted) << c.parts.join(u'|').toStdString();
    }
}

TEST(TelephoneText, HalfWidthWithLostZeroRestoredAndNoted) {
    const TextCase cases[] = {
        {{u"03-1234-5678"_s}, u"03-1234-5678"_s, false},
        {{u"０３－１２３４－５６７８"_s}, u"03-1234-5678"_s, false},
        {{u"0312345678"_s}, u"0312345678"_s, false},
        {{u"312345678"_s}, u"0312345678"_s, true},
        {{u"9012345678"_s}, u"09012345678"_s, true},
        {{u"03"_s, u"1234"_s, u"5678"_s}, u"03-1234-5678"_s, false},
        {{u"3"_s, u"1234"_s, u"5678"_s}, u"03-1234-5678"_s, true},
        {{u"+81 90-1234-5678"_s}, u"090-1234-5678"_s, false},
        {{u"+81-3-1234-5678"_s}, u"03-1234-5678"_s, false},
        // Groups apart by blanks or brackets, as international forms and handwriting have them.
        {{u"+81 90 1234 5678"_s}, u"090-1234-5678"_s, false},
        {{u"03(1234)5678"_s}, u"03-1234-5678"_s, false},
        {{u"（080）8843-3223"_s}, u"080-8843-3223"_s, false},
        {{u"12345"_s}, u"12345"_s, false},
        {{u""_s, u""_s, u""_s}, u""_s, false},
    };
    for (const TextCase& c : cases) {
        const CheckedText result = telephoneText(c.parts);
        EXPECT_EQ(result.text, c.text) << c.parts.join(u'|').toStdString();
        EXPECT_EQ(!result.note.isEmpty(), c.noted) << c.parts.join(u'|').toStdString();
    }
}

TEST(WithoutTextMark, DropsWhatASpreadsheetPutsAroundAText) {
    const struct {
        QString cell;
        QString text;
    } cases[] = {
        {u"'028-8363"_s, u"028-8363"_s},
        {u"'0312345678"_s, u"0312345678"_s},
        {u"＇0312345678"_s, u"0312345678"_s},
        {u"=\"028-8363\""_s, u"028-8363"_s},
        {u"'"_s, u""_s},
        // Only in front: a name's apostrophe stays.
        {u"O'Neil"_s, u"O'Neil"_s},
        {u"=SUM(A1)"_s, u"=SUM(A1)"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutTextMark(c.cell), c.text) << c.cell.toStdString();
    }
}

TEST(ValueText, NumbersWithoutSignsSeparatorsOrUnits) {
    const struct {
        QString cell;
        // An empty or blank cell gives empty text, which differs from no value: the first means
        // nothing was entered, the second that 無料 or 1.2.3 is not a number.
        std::optional<QString> value;
    } cases[] = {
        {u"1980"_s, u"1980"_s},
        {u"¥1,980"_s, u"1980"_s},
        {u"￥１，９８０"_s, u"1980"_s},
        {u"1,980円"_s, u"1980"_s},
        {u"1980.00"_s, u"1980.00"_s},
        {u"-500"_s, u"-500"_s},
        {u"JPY 300"_s, u"300"_s},
        {u""_s, u""_s},
        {u"  "_s, u""_s},
        {u"無料"_s, std::nullopt},
        {u"1.2.3"_s, std::nullopt},
        {u"12-3"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        // Texts are compared, not numbers, so 1980.00 has to keep its decimals.
        EXPECT_EQ(valueText(c.cell), c.value) << c.cell.toStdString();
    }
}

TEST(FieldValues, ReadTaxRatesFlagsAndOrderDays) {
    const struct {
        QString cell;
        std::optional<int> rate;
    } rates[] = {
        {u"10"_s, 10},
        {u"8"_s, 8},
        {u"10%"_s, 10},
        {u"8%"_s, 8},
        {u"８％"_s, 8},
        {u" 10 % "_s, 10},
        {u"軽減"_s, 8},
        {u"軽減税率"_s, 8},
        {u"標準"_s, 10},
        {u"0.08"_s, 8},
        {u""_s, std::nullopt},
        {u"5"_s, std::nullopt},
        {u"非課税"_s, std::nullopt},
    };
    for (const auto& c : rates) {
        EXPECT_EQ(taxRateText(c.cell), c.rate) << c.cell.toStdString();
    }
    for (const QString& marked :
         {u"○"_s, u"1"_s, u"TRUE"_s, u"対象"_s, u"軽減"_s, u"8%"_s, u"※"_s}) {
        EXPECT_TRUE(reducedRateFlag(marked)) << marked.toStdString();
    }
    for (const QString& unmarked : {u""_s, u"0"_s, u"false"_s, u"×"_s, u"対象外"_s, u"-"_s}) {
        EXPECT_FALSE(reducedRateFlag(unmarked)) << unmarked.toStdString();
    }
    const struct {
        QString cell;
        QString day;
    } days[] = {
        {u"2024/01/15 10:23"_s, u"2024-01-15"_s},
        {u"2024-01-15T10:23:45+09:00"_s, u"2024-01-15"_s},
        {u"2024年1月5日"_s, u"2024-01-05"_s},
        {u"２０２４／１２／３１"_s, u"2024-12-31"_s},
        {u"2024/02/30"_s, u""_s},
        {u"15/01/2024"_s, u""_s},
        {u""_s, u""_s},
    };
    for (const auto& c : days) {
        EXPECT_EQ(orderDateText(c.cell), c.day) << c.cell.toStdString();
    }
}

}  // namespace

// The qualified invoice's arithmetic: tax once per rate, registration numbers, revenue stamps.
#include <gtest/gtest.h>

#include "print/invoice_tax.h"
#include "print/registration_number.h"
#include "print/revenue_stamp.h"

using namespace Qt::Literals::StringLiterals;

namespace {

Amount yen(qint64 whole) {
    return {whole * Amount::kOne};
}

InvoiceItem item(qint64 quantity, qint64 price, int rate) {
    return {u"品"_s, yen(quantity), yen(price), rate};
}

TEST(InvoiceTotals, TakeTheTaxOncePerRateFromTheRateTotal) {
    // Three reduced-rate items at ¥146: 438 × 8/108 = 32.4 gives 32; per item it would be 3 × 10.
    const InvoiceTotals three =
        invoiceTotals({item(1, 146, 8), item(1, 146, 8), item(1, 146, 8)}, {}, TaxRounding::Down);
    EXPECT_EQ(three.reduced.total, yen(438));
    EXPECT_EQ(three.reduced.tax, yen(32));
    EXPECT_TRUE(three.reduced.used);
    EXPECT_FALSE(three.standard.used);

    // ¥1,100 + ¥2,200 at 10 % with shipping ¥880 counted there, and ¥3,240 at 8 %.
    const InvoiceTotals mixed = invoiceTotals(
        {item(1, 1100, 10), item(2, 1100, 10), item(3, 1080, 8)}, yen(880), TaxRounding::Down);
    EXPECT_EQ(mixed.standard.total, yen(4180));
    EXPECT_EQ(mixed.standard.tax, yen(380));
    EXPECT_EQ(mixed.reduced.total, yen(3240));
    EXPECT_EQ(mixed.reduced.tax, yen(240));
    EXPECT_EQ(mixed.total, yen(7420));

    // Shipping alone makes the standard rate used.
    EXPECT_TRUE(invoiceTotals({}, yen(500), TaxRounding::Down).standard.used);
}

TEST(IncludedTax, RoundsAsTheShopChose) {
    const struct {
        qint64 total;
        int rate;
        TaxRounding rounding;
        qint64 tax;
    } cases[] = {
        {438, 8, TaxRounding::Down, 32},       // 32.44
        {438, 8, TaxRounding::HalfUp, 32},     //
        {438, 8, TaxRounding::Up, 33},         //
        {445, 8, TaxRounding::HalfUp, 33},     // 32.96
        {1650, 10, TaxRounding::HalfUp, 150},  // exact: no rounding in any mode
        {1650, 10, TaxRounding::Up, 150},     {55, 10, TaxRounding::HalfUp, 5},  // exactly 5.0
        {1001, 10, TaxRounding::Down, 91},                                       // 91.0
        {1012, 10, TaxRounding::HalfUp, 92},                                     // 92.0
        {1017, 10, TaxRounding::HalfUp, 92},                                     // 92.45
        {1018, 10, TaxRounding::HalfUp, 93},                                     // 92.545...
        {-438, 8, TaxRounding::Down, -32},  // a refund rounds its magnitude the same way
        {0, 10, TaxRounding::Up, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(includedTax(yen(c.total), c.rate, c.rounding), yen(c.tax))
            << c.total << " at " << c.rate << " rounding " << int(c.rounding);
    }
}

TEST(RegistrationNumber, ChecksTheCorporateCheckDigitAndWarnsOnly) {
    const struct {
        QString typed;
        std::optional<QString> text;
        bool checkFails;
    } cases[] = {
        {u"T7120001168421"_s, u"T7120001168421"_s, false},
        {u"T7010705000725"_s, u"T7010705000725"_s, false},
        {u"T7120001168422"_s, u"T7120001168422"_s, true},
        {u"ｔ７１２０００１１６８４２１"_s, u"T7120001168421"_s, false},  // full width, lower case
        {u"T 7120-0011-68421"_s, u"T7120001168421"_s, false},
        {u"7120001168421"_s, std::nullopt, false},    // no T
        {u"T712000116842"_s, std::nullopt, false},    // 12 digits
        {u"T71200011684210"_s, std::nullopt, false},  // 14 digits
        {u"T712000116842X"_s, std::nullopt, false},
        {u""_s, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const std::optional<RegistrationNumber> number = readRegistrationNumber(c.typed);
        ASSERT_EQ(number.has_value(), c.text.has_value()) << c.typed.toStdString();
        if (number) {
            EXPECT_EQ(number->text, *c.text);
            EXPECT_EQ(number->corporateCheckFails, c.checkFails) << c.typed.toStdString();
        }
    }
    EXPECT_EQ(registrationNumberProblem(u"T7120001168421"_s), QString());
    EXPECT_TRUE(
        registrationNumberProblem(u"T7120001168422"_s).startsWith(u"法人番号としては誤りです"_s));
    EXPECT_TRUE(registrationNumberProblem(u"T12"_s).startsWith(u"登録番号は T と 13 桁"_s));
    // A sum divisible by 9 gives the check digit 9.
    EXPECT_EQ(corporateCheckDigit(u"000000000000"_s), 9);
}

TEST(RevenueStamp, FollowsTheReceiptBracketsOnTheAmountWithoutItsStatedTax) {
    const Amount none;
    const struct {
        qint64 amount;
        Amount statedTax;
        int stamp;
    } cases[] = {
        {49'999, none, 0},
        {50'000, none, 200},
        {54'000, includedTax(yen(54'000), 10, TaxRounding::Down), 0},   // 49,091 without tax
        {54'000, includedTax(yen(54'000), 8, TaxRounding::Down), 200},  // exactly 50,000
        {54'000, none, 200},                                            // tax not stated
        {1'000'000, none, 200},
        {1'000'001, none, 400},
        {2'000'000, none, 400},
        {3'000'000, none, 600},
        {5'000'000, none, 1'000},
        {10'000'000, none, 2'000},
        {100'000'000, none, 20'000},
        {1'000'000'000, none, 150'000},
        {1'000'000'001, none, 200'000},
        {-60'000, none, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(revenueStampYen(yen(c.amount), c.statedTax), c.stamp) << c.amount;
    }
    EXPECT_EQ(revenueStampYen({49'999 * Amount::kOne + 1}, none), 200);  // a fraction past the end
    EXPECT_EQ(revenueStampTip(200), QString());
    EXPECT_EQ(revenueStampTip(400), u"収入印紙 400 円が必要です"_s);
    EXPECT_EQ(revenueStampTip(2000), u"収入印紙 2,000 円が必要です"_s);
}

}  // namespace

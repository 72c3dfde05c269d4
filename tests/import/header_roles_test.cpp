#include <gtest/gtest.h>

#include "import/order_csv/header_roles.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum HeaderRole;
using enum HeaderSide;

TEST(HeaderMeaning, UsualExportHeaders) {
    const struct {
        QString header;
        HeaderMeaning meaning;
    } cases[] = {
        // Split columns of a marketplace export.
        {u"送付先郵便番号1"_s, {Recipient, PostalCode, 1}},
        {u"送付先郵便番号２"_s, {Recipient, PostalCode, 2}},
        {u"送付先住所：都道府県"_s, {Recipient, Prefecture, 0}},
        {u"送付先住所:都市区"_s, {Recipient, City, 0}},
        {u"送付先住所：町以降"_s, {Recipient, Town, 0}},
        {u"送付先名字"_s, {Recipient, FamilyName, 0}},
        {u"送付先名前"_s, {Recipient, FullName, 0}},
        {u"送付先電話番号３"_s, {Recipient, Telephone, 3}},
        {u"注文者名字"_s, {Orderer, FamilyName, 0}},
        {u"注文者住所：都道府県"_s, {Orderer, Prefecture, 0}},
        // Single columns.
        {u"お届け先郵便番号"_s, {Recipient, PostalCode, 0}},
        {u"お届け先住所"_s, {Recipient, Address, 0}},
        {u"お届け先氏名"_s, {Recipient, FullName, 0}},
        {u"お届け先電話番号"_s, {Recipient, Telephone, 0}},
        {u"配送先住所2"_s, {Recipient, Address, 2}},
        {u"氏(配送先)"_s, {Recipient, FamilyName, 0}},
        {u"名(配送先)"_s, {Recipient, GivenName, 0}},
        {u"建物名(配送先)"_s, {Recipient, Building, 0}},
        {u"郵便番号"_s, {Neutral, PostalCode, 0}},
        {u"ご請求先氏名"_s, {Orderer, FullName, 0}},
        // English.
        {u"ship-postal-code"_s, {Recipient, PostalCode, 0}},
        {u"ship-state"_s, {Recipient, Prefecture, 0}},
        {u"ship-city"_s, {Recipient, City, 0}},
        {u"ship-address-2"_s, {Recipient, Address, 2}},
        {u"recipient-name"_s, {Recipient, FullName, 0}},
        {u"ship-phone-number"_s, {Recipient, Telephone, 0}},
        {u"buyer-name"_s, {Orderer, FullName, 0}},
        {u"Shipping Zip"_s, {Recipient, PostalCode, 0}},
        {u"Shipping Province"_s, {Recipient, Prefecture, 0}},
        {u"Shipping Address1"_s, {Recipient, Address, 1}},
        {u"Shipping Street"_s, {Recipient, Street, 0}},
        {u"Shipping Name"_s, {Recipient, FullName, 0}},
        {u"Shipping Company"_s, {Recipient, Company, 0}},
        {u"Billing Phone"_s, {Orderer, Telephone, 0}},
        {u"ShipLastName"_s, {Recipient, FamilyName, 0}},
        {u"Name"_s, {Neutral, BareName, 0}},
        // Items, amounts, order numbers.
        {u"商品名"_s, {Neutral, Item, 0}},
        {u"商品名３"_s, {Neutral, Item, 3}},
        {u"product-name"_s, {Neutral, Item, 0}},
        {u"Lineitem name"_s, {Neutral, Item, 0}},
        {u"個数"_s, {Neutral, Quantity, 0}},
        {u"quantity-purchased"_s, {Neutral, Quantity, 0}},
        {u"単価"_s, {Neutral, UnitPrice, 0}},
        {u"Lineitem price"_s, {Neutral, UnitPrice, 0}},
        {u"item-price"_s, {Neutral, LineAmount, 0}},
        {u"小計"_s, {Neutral, Subtotal, 0}},
        {u"Subtotal"_s, {Neutral, Subtotal, 0}},
        {u"送料"_s, {Neutral, Shipping, 0}},
        {u"shipping-price"_s, {Neutral, Shipping, 0}},
        {u"Shipping"_s, {Neutral, Shipping, 0}},
        {u"受注番号"_s, {Neutral, OrderNumber, 0}},
        {u"order-id"_s, {Neutral, OrderNumber, 0}},
        // What the customer asked of the delivery.
        {u"お届け希望日"_s, {Neutral, DeliveryDate, 0}},
        {u"配送希望日"_s, {Neutral, DeliveryDate, 0}},
        {u"お届け時間帯"_s, {Neutral, DeliveryTime, 0}},
        {u"配達希望時間帯"_s, {Neutral, DeliveryTime, 0}},
        {u"delivery-time"_s, {Neutral, DeliveryTime, 0}},
        // Nothing an order needs.
        {u"送付先名字フリガナ"_s, {Recipient, None, 0}},
        {u"お届け先氏名(カナ)"_s, {Recipient, None, 0}},
        {u"buyer-email"_s, {Orderer, None, 0}},
        {u"ship-country"_s, {Recipient, None, 0}},
        {u"ship-service-level"_s, {Recipient, None, 0}},
        {u"Shipping Method"_s, {Recipient, None, 0}},
        {u"shipping-tax"_s, {Neutral, None, 0}},
        {u"合計金額"_s, {Neutral, None, 0}},
        {u"Total"_s, {Neutral, None, 0}},
        {u"商品番号"_s, {Neutral, None, 0}},
        {u"配送会社名"_s, {Neutral, None, 0}},
        {u"注文日時"_s, {Neutral, OrderDate, 0}},
        {u"Created at"_s, {Neutral, OrderDate, 0}},
        {u"税率"_s, {Neutral, TaxRate, 0}},
        {u"消費税率"_s, {Neutral, TaxRate, 0}},
        {u"軽減税率対象"_s, {Neutral, ReducedRate, 0}},
        {u"消費税額"_s, {Neutral, None, 0}},
        {u"item-tax"_s, {Neutral, None, 0}},
        // Names split by a bracketed suffix, and their readings.
        {u"お名前(姓)"_s, {Neutral, FamilyName, 0}},
        {u"お名前（名）"_s, {Neutral, GivenName, 0}},
        {u"お届け先_お名前(姓)"_s, {Recipient, FamilyName, 0}},
        {u"配送先_お名前(名)"_s, {Recipient, GivenName, 0}},
        {u"注文者氏名【姓】"_s, {Orderer, FamilyName, 0}},
        {u"氏名(名)"_s, {Neutral, GivenName, 0}},
        {u"お名前(セイ)"_s, {Neutral, None, 0}},
        {u"配送先_お名前(メイ)"_s, {Recipient, None, 0}},
        {u"氏名"_s, {Neutral, FullName, 0}},
        {u"姓名"_s, {Neutral, FullName, 0}},
        // The recipient as 受取人, and side words that only stand before address columns.
        {u"受取人名"_s, {Recipient, GivenName, 0}},
        {u"受け取り人住所"_s, {Recipient, Address, 0}},
        {u"受取人電話番号"_s, {Recipient, Telephone, 0}},
        {u"発送郵便番号"_s, {Recipient, PostalCode, 0}},
        {u"受注名"_s, {Orderer, GivenName, 0}},
        {u"受注住所1"_s, {Orderer, Address, 1}},
        {u"発送日"_s, {Neutral, None, 0}},
        {u"受注日"_s, {Neutral, OrderDate, 0}},
        // Order numbers under the words of other carts; a slip number only where no other is.
        {u"売上ID"_s, {Neutral, OrderNumber, 0}},
        {u"受注コード"_s, {Neutral, OrderNumber, 0}},
        {u"注文ID"_s, {Neutral, OrderNumber, 0}},
        {u"取引番号"_s, {Neutral, OrderNumber, 0}},
        {u"オーダーNo."_s, {Neutral, OrderNumber, 0}},
        {u"店舗伝票番号"_s, {Neutral, SlipNumber, 0}},
        {u"Order Notes"_s, {Neutral, None, 0}},
        {u"お問い合わせ番号"_s, {Neutral, None, 0}},
        {u"都道府県(ID)"_s, {Neutral, Prefecture, 0}},
        {u"お届け先様氏名"_s, {Recipient, FullName, 0}},
        {u"Ship To Name"_s, {Recipient, FullName, 0}},
        {u"Bill To Phone"_s, {Orderer, Telephone, 0}},
        {u"ご注文者様電話番号"_s, {Orderer, Telephone, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(headerMeaning(c.header), c.meaning) << c.header.toStdString();
    }
}

}  // namespace

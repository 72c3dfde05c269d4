#pragma once

#include <QStringView>

/// Whose data a column holds: the recipient's (送付先, お届け先, ship-…), the orderer's or payer's
/// (注文者, 購入者, 請求先, billing-…), or nobody's in particular.
enum class HeaderSide { Recipient, Neutral, Orderer };

/// What a column holds, as far as an order needs it.
enum class HeaderRole {
    None,
    PostalCode,
    Telephone,
    Prefecture,
    City,
    Town,    ///< the address from the town on (町以降, 番地)
    Street,  ///< a whole street address that repeats the address lines (Shopify "Street")
    Building,
    Address,  ///< an address line, numbered by its index
    Company,
    FullName,
    BareName,  ///< "Name" alone: the order number beside side-named name columns, else a name
    FamilyName,
    GivenName,
    Item,
    Quantity,
    UnitPrice,
    LineAmount,  ///< the amount of one row's item
    Subtotal,    ///< the amount of the items of the whole order
    Shipping,
    OrderNumber,
    TaxRate,      ///< "10", "8", "10%", "軽減" per row
    ReducedRate,  ///< a flag that marks reduced-rate rows (軽減税率対象)
    OrderDate,
    SlipNumber,  ///< a cart's slip number (伝票番号): the order number where no other column is
    DeliveryDate,  ///< the day the customer asked for (お届け希望日)
    DeliveryTime,  ///< the time band the customer asked for (配達時間帯)
};

struct HeaderMeaning {
    HeaderSide side = HeaderSide::Neutral;
    HeaderRole role = HeaderRole::None;
    /// The number in the header ("住所2", "ship-address-1", "商品名３"); 0 without one.
    int index = 0;

    bool operator==(const HeaderMeaning&) const = default;
};

/// The meaning of a column from its header, by the words the usual shop exports use in
/// Japanese and English. Width, case, blanks and punctuation do not matter; readings (フリガナ,
/// セイ/メイ), mail addresses, tax amounts and totals mean nothing here; a tax rate or
/// reduced-rate flag and the order's date do. A name split by a suffix ("お名前(姓)",
/// "氏名(名)") is its family and given part.
HeaderMeaning headerMeaning(QStringView header);

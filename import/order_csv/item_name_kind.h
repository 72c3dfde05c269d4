#pragma once

#include <QString>

/// What a row of an export is by its item name: an item, or one of the rows that carts write
/// beside the items for the order's charges (送料, 代引手数料, クーポン, ポイント利用 …).
enum class ItemNameKind {
    Item,
    Shipping,  ///< a shipping charge: its amount is the order's shipping
    Charge,    ///< a fee, discount, coupon, points or tax row
};

/// The kind of a row with this item name (not empty), leaving out what stands in brackets unless
/// that is all of it. A charge word counts when it is the whole name, when it begins the name
/// and only a price or a word such as 無料, 税込 or 利用分 follows it, or when the name ends in it
/// (離島送料, 決済手数料, セット割引).
ItemNameKind itemNameKind(const QString& name);

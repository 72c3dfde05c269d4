#pragma once

#include <QByteArray>

/// A shop CSV of count orders in the simple single-column form, UTF-8: order k goes to 山田k郎
/// at 東京都千代田区千代田k-1, with one item, a quantity, a unit price and shipping.
inline QByteArray generatedOrders(int count) {
    QByteArray csv =
        "注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号,商品名,数量,単価,"
        "送料\n";
    for (int k = 1; k <= count; ++k) {
        const QByteArray n = QByteArray::number(k);
        csv += n + ",100-" + QByteArray::number(k % 10000).rightJustified(4, '0') +
               ",東京都千代田区千代田" + n + "-1 サンプルビル3F,山田" + n +
               "郎 様,03-1111-2222,品物" + n + "," + QByteArray::number(k % 3 + 1) + ",1200,500\n";
    }
    return csv;
}

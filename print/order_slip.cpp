#include "print/order_slip.h"

#include <algorithm>

#include "print/delivery_amounts.h"

bool hasSeveralItems(const Order& order) {
    return std::count_if(order.items.begin(), order.items.end(),
                         [](const QString& item) { return !item.trimmed().isEmpty(); }) > 1;
}

SlipFields orderSlipFields(const SlipFields& base, const Order& order, int number) {
    SlipFields fields = base;
    const Destination& d = order.destination;
    fields.destination = {d.zip, d.add1, d.add2, d.name, d.tel};
    fields.items = order.items;

    const QString amount =
        order.amount.isEmpty()
            ? deliveryNoteAmounts(order.quantity, order.unitPrice, order.shipping).amount
            : order.amount;
    const QString total = deliveryNoteTotal(amount, order.shipping);
    const QString numberText = QString::number(number);
    fields.deliveryNote.slipNumber = numberText;
    fields.deliveryNote.quantity = order.quantity;
    fields.deliveryNote.unitPrice = order.unitPrice;
    fields.deliveryNote.amount = amount;
    fields.deliveryNote.shipping = order.shipping;
    fields.deliveryNote.total = total;
    fields.deliveryNote.amountOnly = hasSeveralItems(order);
    fields.receipt.number = numberText;
    fields.receipt.amount = total;
    return fields;
}

#include "print/order_slip.h"

#include <QDate>
#include <algorithm>

#include "print/delivery_amounts.h"
#include "text/amount_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A row given by its amount alone counts as one at that price.
InvoiceItem invoiceItem(const QString& name, const QString& quantity, const QString& unitPrice,
                        const QString& amount, int rate) {
    if (unitPrice.isEmpty() && !amount.isEmpty()) {
        return {name, {Amount::kOne}, amountOfValueText(amount), rate};
    }
    return {name, amountOfValueText(quantity), amountOfValueText(unitPrice), rate};
}

}  // namespace

std::vector<InvoiceItem> orderInvoiceItems(const Order& order) {
    std::vector<InvoiceItem> items;
    for (const OrderLine& line : order.lines) {
        items.push_back(
            invoiceItem(line.name, line.quantity, line.unitPrice, line.amount, line.taxRate));
    }
    if (!order.lines.empty()) {
        return items;
    }
    for (const QString& name : order.items) {
        if (name.trimmed().isEmpty()) {
            continue;
        }
        items.push_back(items.empty() ? invoiceItem(name, order.quantity, order.unitPrice,
                                                    order.amount, kStandardRate)
                                      : InvoiceItem{name, {}, {}, kStandardRate});
    }
    return items;
}

bool hasSeveralItems(const Order& order) {
    return std::count_if(order.items.begin(), order.items.end(),
                         [](const QString& item) { return !item.trimmed().isEmpty(); }) > 1;
}

SlipFields orderSlipFields(const SlipFields& base, const Order& order, int number) {
    SlipFields fields = base;
    fields.destination = order.destination;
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
    if (base.invoice.on) {
        fields.invoice.items = orderInvoiceItems(order);
        const QDate day = QDate::fromString(order.orderDate, u"yyyy-MM-dd"_s);
        if (day.isValid()) {
            fields.deliveryNote.issueDate = day.toString(base.invoice.dateFormat);
        }
    }
    return fields;
}

#include "import/order_list/order_list_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// parseOrderList refuses only numbers above this one. A missing version reads as 0 and is
// accepted.
constexpr int kVersion = 1;

// The texts of an order by their names in the file.
struct TextMember {
    QLatin1StringView name;
    // A pointer to member names a field without an object; order.*text then reaches it in the
    // order at hand, for reading and for writing.
    QString Order::*text;
};
constexpr TextMember kOrderTexts[] = {
    {QLatin1StringView("quantity"), &Order::quantity},
    {QLatin1StringView("unitPrice"), &Order::unitPrice},
    {QLatin1StringView("shipping"), &Order::shipping},
    {QLatin1StringView("amount"), &Order::amount},
    {QLatin1StringView("orderNumber"), &Order::orderNumber},
    {QLatin1StringView("deliveryDate"), &Order::deliveryDate},
    {QLatin1StringView("deliveryTime"), &Order::deliveryTime},
};

// An order's items with their figures, written only where it has them, so that a list without
// them reads as it always has.
QJsonArray linesArray(const std::vector<OrderLine>& lines) {
    QJsonArray array;
    for (const OrderLine& line : lines) {
        array.append(QJsonObject{{u"name"_s, line.name},
                                 {u"quantity"_s, line.quantity},
                                 {u"unitPrice"_s, line.unitPrice},
                                 {u"amount"_s, line.amount},
                                 {u"taxRate"_s, line.taxRate}});
    }
    return array;
}

std::vector<OrderLine> linesOf(const QJsonArray& array) {
    std::vector<OrderLine> lines;
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        lines.push_back({object.value(u"name"_s).toString(), object.value(u"quantity"_s).toString(),
                         object.value(u"unitPrice"_s).toString(),
                         object.value(u"amount"_s).toString(),
                         object.value(u"taxRate"_s).toInt(10) == 8 ? 8 : 10});
    }
    return lines;
}
struct DestinationMember {
    QLatin1StringView name;
    QString Destination::*text;
};
constexpr DestinationMember kDestinationTexts[] = {
    {QLatin1StringView("zip"), &Destination::zip},
    {QLatin1StringView("add1"), &Destination::add1},
    {QLatin1StringView("add2"), &Destination::add2},
    {QLatin1StringView("name"), &Destination::name},
    {QLatin1StringView("tel"), &Destination::tel},
};

QJsonObject entryObject(const OrderListEntry& entry) {
    QJsonObject object;
    object.insert(u"checked"_s, entry.checked);
    object.insert(u"printed"_s, entry.printed);
    object.insert(u"duplicate"_s, entry.duplicate);
    object.insert(u"exported"_s, entry.exported);
    object.insert(u"trackingNumber"_s, entry.trackingNumber);
    for (const auto& [name, text] : kDestinationTexts) {
        object.insert(name, entry.order.destination.*text);
    }
    QJsonArray items;
    for (const QString& item : entry.order.items) {
        items.append(item);
    }
    object.insert(u"items"_s, items);
    for (const auto& [name, text] : kOrderTexts) {
        object.insert(name, entry.order.*text);
    }
    if (!entry.order.orderDate.isEmpty()) {
        object.insert(u"orderDate"_s, entry.order.orderDate);
    }
    if (!entry.order.lines.empty()) {
        object.insert(u"lines"_s, linesArray(entry.order.lines));
    }
    return object;
}

OrderListEntry entryOf(const QJsonObject& object) {
    OrderListEntry entry;
    entry.checked = object.value(u"checked"_s).toBool();
    entry.printed = object.value(u"printed"_s).toBool();
    entry.duplicate = object.value(u"duplicate"_s).toBool();
    entry.exported = object.value(u"exported"_s).toBool();
    entry.trackingNumber = object.value(u"trackingNumber"_s).toString();
    for (const auto& [name, text] : kDestinationTexts) {
        entry.order.destination.*text = object.value(name).toString();
    }
    const QJsonArray items = object.value(u"items"_s).toArray();
    for (qsizetype k = 0; k < qsizetype(entry.order.items.size()) && k < items.size(); ++k) {
        entry.order.items[std::size_t(k)] = items.at(k).toString();
    }
    for (const auto& [name, text] : kOrderTexts) {
        entry.order.*text = object.value(name).toString();
    }
    entry.order.orderDate = object.value(u"orderDate"_s).toString();
    entry.order.lines = linesOf(object.value(u"lines"_s).toArray());
    return entry;
}

}  // namespace

QByteArray formatOrderList(const std::vector<OrderListEntry>& entries) {
    QJsonArray orders;
    for (const OrderListEntry& entry : entries) {
        orders.append(entryObject(entry));
    }
    QJsonObject root;
    root.insert(u"version"_s, kVersion);
    root.insert(u"orders"_s, orders);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::vector<OrderListEntry> parseOrderList(QByteArrayView bytes, const QString& fileName) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (document.isNull() || !document.isObject() ||
        !document.object().value(u"orders"_s).isArray()) {
        throw AppError(u"%1 は注文一覧のファイルではありません"_s.arg(fileName));
    }
    const QJsonObject root = document.object();
    if (root.value(u"version"_s).toInt() > kVersion) {
        throw AppError(u"%1 は新しい版のプログラムが書いた注文一覧です"_s.arg(fileName));
    }
    std::vector<OrderListEntry> entries;
    for (const QJsonValue& value : root.value(u"orders"_s).toArray()) {
        if (!value.isObject()) {
            // One element that is no object rejects the whole list, so an order cannot vanish from
            // it unnoticed.
            throw AppError(u"%1 の注文一覧が壊れています"_s.arg(fileName));
        }
        entries.push_back(entryOf(value.toObject()));
    }
    return entries;
}

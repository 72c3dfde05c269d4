#include "import/order_json_lines.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

#include "import/order_file_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

OrderFile readOrderJsonLines(QStringView text, const QString& fileName) {
    OrderFile file;
    file.format = u"JSON Lines"_s;
    int line = 0;
    for (const QStringView entry : text.split(u'\n')) {
        ++line;
        if (entry.trimmed().isEmpty()) {
            continue;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(entry.toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            throw OrderFileError(
                OrderFileError::Kind::Syntax,
                orderFileMessage(fileName, line, u"JSON のオブジェクトとして読めません"_s));
        }
        const QJsonObject object = document.object();
        // A field is one printed line: a line break in it becomes a blank.
        const auto text = [&object](const QString& key) {
            return object.value(key)
                .toString()
                .replace(u"\r\n"_s, u" "_s)
                .replace(u'\r', u' ')
                .replace(u'\n', u' ');
        };
        const QJsonValue message = object.value(u"message"_s);
        if (message.isString()) {
            file.skipped.push_back({line, quotedValue(message.toString())});
            continue;
        }
        Order order;
        order.destination = {text(u"zip"_s), text(u"add1"_s), text(u"add2"_s), text(u"name"_s),
                             text(u"tel"_s)};
        Destination& to = order.destination;
        if (to.add1.isEmpty() && to.add2.isEmpty()) {
            file.skipped.push_back({line, u"住所がありません"_s});
            continue;
        }
        // As a shop's export: an address given only on the second line prints on the first.
        if (to.add1.isEmpty()) {
            std::swap(to.add1, to.add2);
        }
        if (to.name.trimmed().isEmpty()) {
            file.skipped.push_back({line, u"氏名がありません"_s});
            continue;
        }
        file.orders.push_back(order);
        file.orderLines.push_back(line);
    }
    return file;
}

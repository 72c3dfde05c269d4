/*
 * Turns a tab-separated file into a list of towns in file order, skipping the header line. The
 * prefecture and city are carried down from the last row that named them, and rows without a town,
 * with a business column filled or with a name isOneTown() rejects are dropped.
 */
#include "tests/corpus/postal_towns.h"

#include <QFile>
#include <QStringList>
#include <utility>

namespace {

// Town names that are ranges or lists, or that say where the lot number goes.
bool isOneTown(const QString& town) {
    for (const QChar c : town) {
        if (QStringView(u"〜～、，・（）()").contains(c)) {
            return false;
        }
    }
    return !town.contains(u"場合") && !town.contains(u"次に");
}

}  // namespace

QList<PostalTown> loadPostalTowns(const QString& path) {
    QFile file(path);
    QList<PostalTown> towns;
    if (!file.open(QIODevice::ReadOnly)) {
        return towns;
    }
    QString prefecture;
    QString city;
    bool header = true;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (std::exchange(header, false)) {
            continue;
        }
        QStringList fields = line.split(u'\t');
        // Short rows are padded so that the fixed column numbers below stay in range.
        while (fields.size() < 8) {
            fields.append(QString());
        }
        // This comes before the filter because a row that is left out may still name the
        // prefecture and city of the rows after it.
        if (!fields.at(1).isEmpty()) {
            prefecture = fields.at(1);
            city = fields.at(2);
        }
        const QString& town = fields.at(3);
        const bool business = !fields.at(5).isEmpty() || !fields.at(6).isEmpty();
        if (!town.isEmpty() && !business && isOneTown(town)) {
            towns.append({fields.at(0), prefecture, city, town});
        }
    }
    return towns;
}

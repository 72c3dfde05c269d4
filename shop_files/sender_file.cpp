#include "shop_files/sender_file.h"

#include <QFile>
#include <QList>

#include "shop_files/cp932.h"
#include "shop_files/safe_file_write.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

QString senderFileName(int tab) {
    return u"my%1.txt"_s.arg(tab);
}

Destination readSenderFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        throw AppError(u"%1 が見つかりません"_s.arg(path));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(u"%1 を読み込めません"_s.arg(path));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw AppError(u"%1 を読み込めません"_s.arg(path));
    }
    file.close();

    // A line ends at a line feed, with the carriage return before it dropped; the last line
    // may end at the end of the file.
    QList<QByteArray> lines = bytes.split('\n');
    if (bytes.endsWith('\n')) {
        lines.removeLast();
    }
    auto line = [&lines](qsizetype index) {
        if (index >= lines.size()) {
            return QString();
        }
        QByteArray text = lines[index];
        if (text.endsWith('\r')) {
            text.chop(1);
        }
        return fromCp932(text);
    };
    return {.zip = line(0), .add1 = line(1), .add2 = line(2), .name = line(3), .tel = line(4)};
}

void writeSenderFile(const QString& path, const Destination& sender) {
    QByteArray bytes;
    for (const QString* field :
         {&sender.zip, &sender.add1, &sender.add2, &sender.name, &sender.tel}) {
        bytes += toCp932(*field);
        bytes += "\r\n";
    }
    writeFileSafely(path, bytes);
}

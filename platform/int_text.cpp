#include "platform/int_text.h"

#include "platform/app_error.h"

using namespace Qt::Literals::StringLiterals;

int parseIntOrThrow(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) {
        throw ConvertError(u"'%1' は有効な整数値ではありません"_s.arg(text));
    }
    return value;
}

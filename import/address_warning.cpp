/*
 * Compares a line's length with the shared limit; exactly 40 code units still pass.
 */
#include "import/address_warning.h"

using namespace Qt::Literals::StringLiterals;

QString addressWarning(const QString& addressLine1) {
    if (addressLine1.size() > kAddressLineWarnLength) {
        return u"警告:おところ①の文字数が多すぎます。　おところ②へ分割してください"_s;
    }
    return QString();
}

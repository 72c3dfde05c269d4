// The order-mail reader on any UTF-16 text: lone surrogates, control characters, very long
// lines and thousands of them included. It must not crash, and every field must keep to what
// the field holds: a postal code NNN-NNNN, a telephone of digits and its separators, a name of
// at most 80 code units, address fields of at most 80 and 40, and no half of a surrogate pair.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "import/order_mail/order_mail_reader.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isSound(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate() || c.unicode() < u' ') {
            return false;
        }
    }
    return true;
}

bool isPostalCode(const QString& zip) {
    if (zip.isEmpty()) {
        return true;
    }
    if (zip.size() != 8 || zip.at(3) != u'-') {
        return false;
    }
    for (qsizetype i = 0; i < zip.size(); ++i) {
        if (i != 3 && (zip.at(i) < u'0' || zip.at(i) > u'9')) {
            return false;
        }
    }
    return true;
}

bool isTelephone(const QString& tel) {
    for (const QChar c : tel) {
        if (!(c >= u'0' && c <= u'9') && !QStringView(u"-()+ ").contains(c)) {
            return false;
        }
    }
    return tel.size() <= 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);

    const OrderMailReading reading = readOrderMail(text);
    const Destination& fields = reading.order.destination;
    require(isPostalCode(fields.zip));
    require(isTelephone(fields.tel));
    require(fields.name.size() <= 80);
    require(fields.add1.size() <= 80);
    require(fields.add2.size() <= 40);
    for (const QString* field :
         {&fields.zip, &fields.add1, &fields.add2, &fields.name, &fields.tel}) {
        require(isSound(*field));
    }
    require(reading.notFound.size() <= 4);
    if (reading.noText) {
        require(fields == Destination{});
    }
    return 0;
}

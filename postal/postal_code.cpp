/*
 * Turns a typed postal code into a number and a number back into hyphenated text. A number drops
 * leading zeros, so formatting has to put them back.
 */
#include "postal/postal_code.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDigits = 7;
constexpr int kHyphenAt = 3;

int digitValue(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    if (c >= u'０' && c <= u'９') {
        return c.unicode() - u'０';
    }
    return -1;
}

// The hyphens and dashes people type between the third and fourth digit.
bool isHyphen(QChar c) {
    switch (c.unicode()) {
        case u'-':
        case u'－':
        case u'‐':
        case u'−':
        case u'―':
        case u'ー':
        case u'ｰ':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<quint32> parsePostalCode(QStringView text) {
    text = text.trimmed();
    if (text.startsWith(u'〒')) {
        text = text.sliced(1).trimmed();
    }
    quint32 code = 0;
    int digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = digitValue(text[i]);
        // An eighth digit fails this test and is rejected below, which also keeps the number under
        // 10,000,000. A hyphen passes just once, at index 3 after exactly three digits, so
        // "10-00001" and "100--0001" yield nothing.
        if (value >= 0 && digits < kDigits) {
            code = code * 10 + quint32(value);
            ++digits;
        } else if (!(i == kHyphenAt && digits == kHyphenAt && isHyphen(text[i]))) {
            return std::nullopt;
        }
    }
    if (digits != kDigits) {
        return std::nullopt;
    }
    return code;
}

QString formatPostalCode(quint32 code) {
    // Zero padding comes before the split: 600000 becomes "0600000", then "060-0000".
    const QString digits = u"%1"_s.arg(code, kDigits, 10, QChar(u'0'));
    return digits.left(kHyphenAt) + u'-' + digits.sliced(kHyphenAt);
}

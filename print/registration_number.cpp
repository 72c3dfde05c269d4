#include "print/registration_number.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDigits = 13;

}  // namespace

std::optional<RegistrationNumber> readRegistrationNumber(const QString& typed) {
    QString compact;
    for (const QChar c : typed.normalized(QString::NormalizationForm_KC)) {
        if (!c.isSpace() && c != u'-') {
            compact += c;
        }
    }
    if (compact.size() != kDigits + 1 || compact.at(0).toUpper() != u'T') {
        return std::nullopt;
    }
    const QString digits = compact.mid(1);
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    const bool fails = digits.at(0).unicode() - u'0' != corporateCheckDigit(digits.mid(1));
    return RegistrationNumber{u"T"_s + digits, fails};
}

int corporateCheckDigit(const QString& twelveDigits) {
    int sum = 0;
    const qsizetype count = twelveDigits.size();
    for (qsizetype n = 1; n <= count; ++n) {
        const int digit = twelveDigits.at(count - n).unicode() - u'0';
        sum += digit * (n % 2 == 1 ? 1 : 2);
    }
    return 9 - sum % 9;
}

QString registrationNumberProblem(const QString& typed) {
    const std::optional<RegistrationNumber> number = readRegistrationNumber(typed);
    if (!number) {
        return u"登録番号は T と 13 桁の数字で入力してください: %1"_s.arg(typed);
    }
    return number->corporateCheckFails ? u"法人番号としては誤りです: %1"_s.arg(number->text)
                                       : QString();
}

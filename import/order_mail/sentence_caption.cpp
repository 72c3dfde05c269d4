#include "import/order_mail/sentence_caption.h"

#include <algorithm>

#include "import/order_mail/line_content.h"
#include "import/order_mail/telephone_text.h"
#include "text/text_trim.h"

bool takesSentenceValue(MailField field) {
    return field == MailField::Name || field == MailField::PostalCode ||
           field == MailField::Address || field == MailField::Telephone;
}

std::optional<QString> sentenceValue(const MailLine& line, MailField field, qsizetype captionEnd) {
    const QStringView key = line.key;
    if (captionEnd >= key.size() || (key.at(captionEnd) != u'は' && key.at(captionEnd) != u'を')) {
        return std::nullopt;
    }
    const QStringView rest = key.sliced(captionEnd + 1);
    if (key.at(captionEnd) == u'を') {
        return isProse(rest) ? std::optional<QString>(QString()) : std::nullopt;
    }
    qsizetype end = rest.size();
    static constexpr QStringView kEnds[] = {u"です", u"でお",   u"で送",  u"にお", u"に送",
                                            u"まで", u"へ",     u"宛",    u"。",   u"、",
                                            u"!",    u"になり", u"となり"};
    for (const QStringView word : kEnds) {
        const qsizetype at = rest.indexOf(word);
        end = at >= 0 ? std::min(end, at) : end;
    }
    const QString value =
        trimMailBlanks(QStringView(line.text).sliced(captionEnd + 1, end)).toString();
    const bool fits = [&] {
        switch (field) {
            case MailField::PostalCode:
                return leadingPostalCode(value, false).has_value();
            case MailField::Telephone:
                return findTelephone(value).has_value();
            case MailField::Address:
                return looksLikeAddress(value) || leadingPostalCode(value, false).has_value();
            default:
                return !value.isEmpty() && value.size() <= 20 && !hasDigit(value) &&
                       !isProse(value) && !value.contains(u"の");
        }
    }();
    return fits ? std::optional<QString>(value) : std::nullopt;
}

#include "import/order_mail/value_parts.h"

#include "import/order_mail/line_content.h"
#include "import/order_mail/telephone_text.h"
#include "text/honorific.h"
#include "text/text_trim.h"

QStringList embeddedParts(const QString& text) {
    static const QStringView kMarks[] = {u"TEL", u"Tel", u"tel", u"電話", u"携帯",
                                         u"℡",   u"〒",  u"FAX", u"Fax",  u"fax"};
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!isBlankOrTab(text.at(i - 1)) || isBlankOrTab(text.at(i))) {
            continue;
        }
        for (const QStringView mark : kMarks) {
            if (QStringView(text).sliced(i).startsWith(mark)) {
                parts.append(trimMailBlanks(QStringView(text).sliced(start, i - start)).toString());
                start = i;
                break;
            }
        }
    }
    // A telephone number written last, after a blank: "… 鈴木花子様 06-1234-5678".
    const QStringView last = trimMailBlanks(QStringView(text).sliced(start));
    const std::optional<FoundValue> tel = findTelephone(last);
    if (tel && tel->begin > 0 && tel->end == last.size() && isBlankOrTab(last.at(tel->begin - 1))) {
        parts.append(trimMailBlanks(last.first(tel->begin)).toString());
        parts.append(tel->value);
    } else {
        parts.append(last.size() == text.size() ? text : last.toString());
    }
    return parts;
}

QString cleanName(const QString& text) {
    QString name = withoutReadings(text);
    for (const QChar slash : {u'/', u'／'}) {
        const qsizetype at = name.lastIndexOf(slash);
        if (at > 0 && isKanaOnly(QStringView(name).sliced(at + 1))) {
            name.truncate(at);
        }
    }
    QStringView cleaned = withoutPersonalHonorific(name);
    // 宛 after a name says to whom, like an honorific: "山田 太郎 宛", "山田太郎様宛".
    static constexpr QStringView kAddressedTo[] = {u"宛て", u"あて", u"宛"};
    for (const QStringView to : kAddressedTo) {
        if (cleaned.size() > to.size() + 1 && cleaned.endsWith(to)) {
            cleaned = withoutPersonalHonorific(cleaned.chopped(to.size()));
            break;
        }
    }
    return cleaned.toString();
}

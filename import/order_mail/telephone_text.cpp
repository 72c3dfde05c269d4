#include "import/order_mail/telephone_text.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool opensGroup(QChar c) {
    return c == u'(' || c == u'（';
}

bool closesGroup(QChar c) {
    return c == u')' || c == u'）';
}

bool isPlus(QChar c) {
    return c == u'+' || c == u'＋';
}

// The text with its bracketed parts taken out.
QString outsideBrackets(QStringView text) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (isOpeningBracket(c)) {
            ++depth;
        } else if (isClosingBracket(c)) {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0) {
            outside.append(c);
        }
    }
    return outside;
}

QStringList digitGroups(QStringView text) {
    QStringList groups;
    QString group;
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            group.append(c);
        } else if (!group.isEmpty()) {
            groups.append(std::exchange(group, QString()));
        }
    }
    if (!group.isEmpty()) {
        groups.append(group);
    }
    return groups;
}

// A number written without separators, hyphenated the common way: eleven digits (mobiles, IP
// telephones) as 0A0-BCDE-FGHI, a free dial as 0120-ABC-DEF, Tokyo and Osaka with two-digit
// area codes, the rest as 0AB-CDE-FGHI. The length of other area codes would take their table.
QString hyphenated(const QString& digits) {
    const auto split = [&](qsizetype a, qsizetype b) {
        return digits.first(a) + u'-' + digits.sliced(a, b) + u'-' + digits.sliced(a + b);
    };
    if (digits.startsWith(u"0120") && digits.size() == 10) {
        return split(4, 3);
    }
    if (digits.size() == 11) {
        return split(3, 4);
    }
    if (digits.startsWith(u"03") || digits.startsWith(u"06")) {
        return split(2, 4);
    }
    return split(3, 3);
}

// The number the domestic way: the trunk 0 in front of the country's number, groups joined by
// hyphens.
QString domesticForm(QStringView written, bool international) {
    // After the country's +81, which may run straight into the number.
    QStringList groups = digitGroups(international ? written.sliced(3) : written);
    if (international) {
        if (!groups.isEmpty() && groups.first() == u"0") {
            groups.removeFirst();  // +81 (0)90 …
        }
        if (!groups.isEmpty() && !groups.first().startsWith(u'0')) {
            groups.first().prepend(u'0');
        }
    }
    if (groups.size() == 3) {
        return groups.join(u'-');
    }
    return hyphenated(groups.join(QString()));
}

}  // namespace

std::optional<FoundValue> findTelephone(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool international = isPlus(c) && text.sliced(i + 1).startsWith(u"81");
        const bool opens = (c == u'0') ||
                           (opensGroup(c) && i + 1 < text.size() && text.at(i + 1) == u'0') ||
                           international;
        if (!opens || (i > 0 && (isAsciiDigit(text.at(i - 1)) || text.at(i - 1) == u'-'))) {
            continue;
        }
        qsizetype end = international ? i + 1 : i;
        int digits = 0;
        bool wide = false;
        while (end < text.size() && digits <= 13) {
            const QChar d = text.at(end);
            if (isAsciiDigit(d)) {
                ++digits;
            } else if (d == u' ') {
                // One blank between two groups of digits ("+81 (0)90" too).
                if (end + 1 >= text.size() ||
                    !(isAsciiDigit(text.at(end + 1)) || opensGroup(text.at(end + 1))) ||
                    !(isAsciiDigit(text.at(end - 1)) || closesGroup(text.at(end - 1)))) {
                    break;
                }
            } else if (opensGroup(d) || closesGroup(d)) {
                wide = wide || d.unicode() > 0x7F;
            } else if (d != u'-') {
                break;
            }
            ++end;
        }
        while (end > i && !isAsciiDigit(text.at(end - 1)) && !closesGroup(text.at(end - 1))) {
            --end;
        }
        // A closing bracket belongs to the number only when one opened inside it.
        const QStringView number = text.sliced(i, end - i);
        const auto count = [&](bool (*is)(QChar)) {
            return std::count_if(number.begin(), number.end(), is);
        };
        if (!number.isEmpty() && closesGroup(number.back()) &&
            count(opensGroup) < count(closesGroup)) {
            --end;
        }
        bool fits = digits == 10 || digits == 11;
        if (international) {
            // The country's 81, then the number without its trunk 0, which some keep in brackets.
            const QString national = digitGroups(text.sliced(i + 3, end - i - 3)).join(QString());
            const qsizetype length = national.size() - (national.startsWith(u'0') ? 1 : 0);
            fits = length == 9 || length == 10;
        }
        // 10 or 11 digits with their separators: 090-1234-5678, (03)1234-5678, 03 1234 5678; a
        // number written again the domestic way may have been written a little longer.
        const bool rewritten = international || wide;
        const qsizetype longest = rewritten ? 24 : 20;
        if (fits && end - i <= longest && (end >= text.size() || !isAsciiDigit(text.at(end)))) {
            const QStringView written = text.sliced(i, end - i);
            return FoundValue{rewritten ? domesticForm(written, international) : written.toString(),
                              i, end};
        }
        i = end > i ? end - 1 : i;
    }
    return std::nullopt;
}

bool isTelephoneLine(QStringView text) {
    const std::optional<FoundValue> phone = findTelephone(text);
    if (!phone) {
        return false;
    }
    const QString rest =
        text.first(phone->begin).toString() + u' ' + text.sliced(phone->end).toString();
    QString words = outsideBrackets(rest);
    words.remove(u' ').remove(u'\u3000').remove(u':').remove(u'：').remove(u'/').remove(u'-');
    static const std::array<QStringView, 13> kTelephoneWords{
        u"",     u"TEL",  u"Tel",  u"tel",    u"電話", u"携帯", u"自宅",
        u"日中", u"代表", u"直通", u"連絡先", u"℡",    u"Phone"};
    for (const QStringView word : kTelephoneWords) {
        if (words == word) {
            return true;
        }
    }
    return false;
}

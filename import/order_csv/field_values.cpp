#include "import/order_csv/field_values.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

#include "import/text_fold.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Marks that stand for a hyphen between digits.
const QString kHyphenLikes = u"ー\uFF70\u2212\u2010\u2011\u2012\u2013\u2014\u2015\uFF0D"_s;

QString folded(const QString& cell) {
    QString text = ZenToHan(cell.trimmed());
    for (QChar& c : text) {
        if (kHyphenLikes.contains(c)) {
            c = u'-';
        }
    }
    return text;
}

// Accepts ASCII digits only, unlike QChar::isDigit. The empty case needs its own test because
// all_of is true for an empty range.
bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Parts left empty drop out, so two postal code columns with only one filled are handled as a
// single column, and joining gives no doubled hyphen.
QStringList nonEmptyFolded(const QStringList& parts) {
    QStringList texts;
    for (const QString& part : parts) {
        QString text = folded(part);
        text.remove(u'〒');
        text.remove(u' ');
        if (!text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts;
}

// Seven digits as NNN-NNNN; restored says that zeros were put back in front.
CheckedText formattedPostalCode(const QString& digits, const QString& original, bool restored) {
    const QString text = digits.first(3) + u'-' + digits.sliced(3);
    if (restored) {
        return {text,
                u"郵便番号の先頭の 0 を補いました (%1 → %2)"_s.arg(quotedValue(original), text)};
    }
    return {text, {}};
}

}  // namespace

QString withoutTextMark(const QString& cell) {
    if (cell.startsWith(u'\'') || cell.startsWith(u'\uFF07')) {
        return cell.sliced(1).trimmed();
    }
    if (cell.size() >= 3 && cell.startsWith(u"=\""_s) && cell.endsWith(u'"')) {
        return cell.sliced(2, cell.size() - 3).trimmed();
    }
    return cell;
}

CheckedText postalCodeText(const QStringList& parts) {
    const QStringList texts = nonEmptyFolded(parts);
    if (texts.isEmpty()) {
        return {};
    }
    const QString joined = texts.join(u'-');
    if (texts.size() == 1) {
        QString digits = texts.front();
        digits.remove(u'-');
        const bool plain = allDigits(digits) && texts.front().count(u'-') <= 1;
        if (plain && digits.size() == 7) {
            return formattedPostalCode(digits, joined, false);
        }
        // Stored as a number: 060-0001 became 600001.
        if (plain && digits.size() == 6 && !texts.front().contains(u'-')) {
            return formattedPostalCode(u'0' + digits, joined, true);
        }
    } else if (texts.size() == 2 && allDigits(texts.at(0)) && allDigits(texts.at(1)) &&
               texts.at(0).size() <= 3 && texts.at(1).size() <= 4) {
        const QString digits =
            texts.at(0).rightJustified(3, u'0') + texts.at(1).rightJustified(4, u'0');
        return formattedPostalCode(digits, joined,
                                   texts.at(0).size() < 3 || texts.at(1).size() < 4);
    }
    return {joined, u"郵便番号「%1」は 7 桁の数字ではありません"_s.arg(quotedValue(joined))};
}

// A whole number written with blanks or brackets between its groups ("+81 90 1234 5678",
// "03(1234)5678") as the groups joined by hyphens.
QStringList telephoneGroups(const QStringList& parts) {
    QStringList grouped;
    for (const QString& part : parts) {
        QString text = folded(part).remove(u'〒');
        for (QChar& c : text) {
            if (c == u' ' || c == u'(' || c == u')') {
                c = u'-';
            }
        }
        QStringList groups = text.split(u'-', Qt::SkipEmptyParts);
        if (!groups.isEmpty()) {
            grouped.append(groups.join(u'-'));
        }
    }
    return grouped;
}

CheckedText telephoneText(const QStringList& parts) {
    QStringList texts = telephoneGroups(parts);
    if (texts.isEmpty()) {
        return {};
    }
    QString& first = texts.front();
    if (first.startsWith(u"+81"_s)) {
        first = first.sliced(3);
        while (first.startsWith(u'-')) {
            first.remove(0, 1);
        }
        if (!first.startsWith(u'0')) {
            first.prepend(u'0');
        }
    }
    const QString original = texts.join(u'-');
    const bool lostZero = texts.size() == 1
                              ? allDigits(first) && (first.size() == 9 || first.size() == 10) &&
                                    !first.startsWith(u'0')
                              : allDigits(first) && !first.startsWith(u'0');
    if (!lostZero) {
        return {original, {}};
    }
    first.prepend(u'0');
    const QString text = texts.join(u'-');
    return {text, u"電話番号の先頭の 0 を補いました (%1 → %2)"_s.arg(quotedValue(original),
                                                                     quotedValue(text))};
}

std::optional<QString> valueText(const QString& cell) {
    QString text = folded(cell);
    // Removed wherever they stand, so "-¥1,200" becomes "-1200".
    for (const QString& mark : {u"¥"_s, u"\\"_s, u"$"_s, u"円"_s, u","_s, u" "_s}) {
        text.remove(mark);
    }
    text.remove(u"JPY"_s, Qt::CaseInsensitive);
    if (text.isEmpty()) {
        return QString();
    }
    // Digits are required on both sides of a point, so ".5" and "5." are rejected.
    static const QRegularExpression number(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    if (!number.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text;
}

std::optional<int> taxRateText(const QString& cell) {
    QString word = folded(cell);
    word.remove(u' ');
    if (word.endsWith(u'%')) {
        word.chop(1);
    }
    if (word == u"10"_s || word == u"0.1"_s || word == u"0.10"_s || word.startsWith(u"標準"_s)) {
        return 10;
    }
    if (word == u"8"_s || word == u"0.08"_s || word.startsWith(u"軽減"_s)) {
        return 8;
    }
    return std::nullopt;
}

bool reducedRateFlag(const QString& cell) {
    QString word = folded(cell).toLower();
    word.remove(u' ');
    static const QStringList kNo{u""_s,       u"0"_s,  u"false"_s, u"no"_s,     u"n"_s,
                                 u"×"_s,      u"x"_s,  u"-"_s,     u"対象外"_s, u"なし"_s,
                                 u"いいえ"_s, u"10"_s, u"10%"_s,   u"標準"_s};
    return !kNo.contains(word);
}

QString orderDateText(const QString& cell) {
    static const QRegularExpression day(
        u"^\\s*([0-9]{4})\\s*[-/.年]\\s*([0-9]{1,2})\\s*[-/.月]\\s*([0-9]{1,2})"_s);
    const QRegularExpressionMatch match = day.match(folded(cell));
    if (!match.hasMatch()) {
        return {};
    }
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    return date.isValid() ? date.toString(u"yyyy-MM-dd"_s) : QString();
}

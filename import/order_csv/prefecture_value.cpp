#include "import/order_csv/prefecture_value.h"

#include <array>

#include "import/name_address.h"
#include "import/text_fold.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// In the order of PrefectureList, which is that of the codes JP-01 to JP-47.
constexpr std::array<QStringView, 47> kLatinNames{
    u"hokkaido",  u"aomori",   u"iwate",    u"miyagi",    u"akita",     u"yamagata",  u"fukushima",
    u"ibaraki",   u"tochigi",  u"gunma",    u"saitama",   u"chiba",     u"tokyo",     u"kanagawa",
    u"niigata",   u"toyama",   u"ishikawa", u"fukui",     u"yamanashi", u"nagano",    u"gifu",
    u"shizuoka",  u"aichi",    u"mie",      u"shiga",     u"kyoto",     u"osaka",     u"hyogo",
    u"nara",      u"wakayama", u"tottori",  u"shimane",   u"okayama",   u"hiroshima", u"yamaguchi",
    u"tokushima", u"kagawa",   u"ehime",    u"kochi",     u"fukuoka",   u"saga",      u"nagasaki",
    u"kumamoto",  u"oita",     u"miyazaki", u"kagoshima", u"okinawa"};

QString byNumber(QStringView digits) {
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || digits.size() > 2 || number < 1 || number > 47) {
        return {};
    }
    return PrefectureList.at(number - 1).toString();
}

// Latin letters only, lower case, long vowels written once: "Tōkyō-to" → "tokyoto",
// "Hyougo" → "hyogo".
QString latinKey(const QString& text) {
    QString key;
    for (const QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        if (u == u'ō' || u == u'ô') {
            key += u'o';
        } else if (u == u'ū' || u == u'û') {
            key += u'u';
        } else if (u >= u'a' && u <= u'z') {
            key += c;
        }
    }
    key.replace(u"ou"_s, u"o"_s).replace(u"oo"_s, u"o"_s).replace(u"uu"_s, u"u"_s);
    return key;
}

QString byLatinName(const QString& text) {
    QString key = latinKey(text);
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (std::size_t i = 0; i < kLatinNames.size(); ++i) {
            if (key == kLatinNames.at(i)) {
                return PrefectureList.at(i).toString();
            }
        }
        // "Tokyo-to", "Osaka-fu", "Aichi-ken", "Aichi Prefecture"; Kyoto itself ends in "to".
        for (const QStringView suffix : {u"prefecture", u"ken", u"fu", u"to"}) {
            if (key.endsWith(suffix)) {
                key.chop(suffix.size());
                break;
            }
        }
    }
    return {};
}

// The Japanese name of one cell's prefecture; empty when it names none.
QString prefectureOfCell(const QString& cell) {
    const QString text = ZenToHan(cell).trimmed();
    if (text.isEmpty()) {
        return {};
    }
    if (IsPrefecture(cell.trimmed())) {
        return cell.trimmed();
    }
    for (const QStringView prefecture : PrefectureList) {
        // 北海道 has no suffix to leave out.
        if (prefecture != u"北海道" && prefecture.chopped(1) == cell.trimmed()) {
            return prefecture.toString();
        }
    }
    QString code = text.toUpper();
    code.remove(u' ');
    if (code.startsWith(u"JP"_s)) {
        code.remove(0, 2);
        if (code.startsWith(u'-')) {
            code.remove(0, 1);
        }
        return byNumber(code);
    }
    if (!code.isEmpty() && code.front().isDigit()) {
        return byNumber(code);
    }
    return byLatinName(text);
}

}  // namespace

QString prefectureOf(const QStringList& cells) {
    QString found;
    QString last;
    for (const QString& cell : cells) {
        if (const QString name = prefectureOfCell(cell); !name.isEmpty()) {
            found = name;
        }
        if (!cell.trimmed().isEmpty()) {
            last = cell.trimmed();
        }
    }
    return found.isEmpty() ? last : found;
}

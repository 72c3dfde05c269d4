#include "import/order_csv/item_name_kind.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "import/text_fold.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared in the form of key() below: half-width, lower case, without blanks and marks.
constexpr std::array<QStringView, 9> kShippingWords{u"送料",     u"配送料",  u"配送料金",
                                                    u"発送料",   u"運賃",    u"配送費",
                                                    u"shipping", u"postage", u"delivery"};
constexpr std::array<QStringView, 30> kChargeWords{u"手数料",
                                                   u"代引手数料",
                                                   u"代引き手数料",
                                                   u"代金引換手数料",
                                                   u"決済手数料",
                                                   u"支払手数料",
                                                   u"割引",
                                                   u"値引",
                                                   u"値引き",
                                                   u"クーポン",
                                                   u"ポイント",
                                                   u"利用ポイント",
                                                   u"ご利用ポイント",
                                                   u"ポイント利用",
                                                   u"ポイント値引",
                                                   u"ポイント割引",
                                                   u"調整額",
                                                   u"調整金",
                                                   u"消費税",
                                                   u"税",
                                                   u"小計",
                                                   u"合計",
                                                   u"値引額",
                                                   u"割引額",
                                                   u"discount",
                                                   u"coupon",
                                                   u"fee",
                                                   u"tax",
                                                   u"tip",
                                                   u"points"};
// Words that can follow a charge word in the name of the charge: 送料無料, 送料(税込),
// ポイント利用分.
constexpr std::array<QStringView, 18> kChargeTails{
    u"無料", u"税込",   u"税込み", u"税抜", u"込",   u"込み",   u"分",   u"額", u"金額",
    u"利用", u"利用分", u"適用",   u"充当", u"値引", u"値引き", u"割引", u"料", u"等"};
// Name endings that make a charge of whatever stands before them: 離島送料, コンビニ決済手数料.
constexpr std::array<QStringView, 9> kShippingEnds{u"送料",     u"配送料",      u"運賃",
                                                   u"発送料",   u"配送費",      u"送料加算",
                                                   u"shipping", u"shippingfee", u"送料追加"};
constexpr std::array<QStringView, 10> kChargeEnds{
    u"手数料", u"割引",         u"値引",         u"値引き",       u"割引額",
    u"値引額", u"ポイント利用", u"クーポン利用", u"クーポン割引", u"クーポン値引"};

bool isMark(QChar c) {
    return c.isSpace() || c.isPunct() || c.isSymbol();
}

// The name half-width and lower case, without blanks and marks; with dropBracketed, without
// what stands in brackets either ("送料(北海道)" → "送料").
QString key(QStringView name, bool dropBracketed) {
    static const QString opening = u"([{<（［｛＜【「『〔"_s;
    static const QString closing = u")]}>）］｝＞】」』〕"_s;
    QString result;
    int depth = 0;
    for (const QChar c : ZenToHan(name).toLower()) {
        if (opening.contains(c)) {
            ++depth;
        } else if (closing.contains(c)) {
            depth = std::max(0, depth - 1);
        } else if ((!dropBracketed || depth == 0) && !isMark(c)) {
            result += c;
        }
    }
    return result;
}

template <std::size_t N>
QStringList keys(const std::array<QStringView, N>& words) {
    QStringList list;
    for (const QStringView word : words) {
        list.append(key(word, false));
    }
    return list;
}

// What is left after a price: "送料500円" and "クーポン-300" are the charge alone.
bool onlyAPrice(QStringView rest) {
    return std::all_of(rest.begin(), rest.end(),
                       [](QChar c) { return c.isDigit() || c == u'円' || c == u'%'; });
}

bool begins(const QString& text, const QStringList& words) {
    static const QStringList tails = keys(kChargeTails);
    for (const QString& word : words) {
        if (!text.startsWith(word)) {
            continue;
        }
        const QStringView rest = QStringView(text).sliced(word.size());
        if (onlyAPrice(rest)) {
            return true;
        }
        for (const QString& tail : tails) {
            if (rest.startsWith(tail) && onlyAPrice(rest.sliced(tail.size()))) {
                return true;
            }
        }
    }
    return false;
}

bool ends(const QString& text, const QStringList& words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](const QString& word) { return text.endsWith(word); });
}

}  // namespace

ItemNameKind itemNameKind(const QString& name) {
    static const QStringList shippingWords = keys(kShippingWords);
    static const QStringList shippingEnds = keys(kShippingEnds);
    static const QStringList chargeWords = keys(kChargeWords);
    static const QStringList chargeEnds = keys(kChargeEnds);
    // What stands in brackets is a note ("送料(北海道)", "ハンドクリーム(20%割引)"), unless it is
    // the whole name ("【送料】").
    QString text = key(name, true);
    if (text.isEmpty()) {
        text = key(name, false);
    }
    if (begins(text, shippingWords) || ends(text, shippingEnds)) {
        return ItemNameKind::Shipping;
    }
    if (begins(text, chargeWords) || ends(text, chargeEnds)) {
        return ItemNameKind::Charge;
    }
    return ItemNameKind::Item;
}

/*
 * The folded text is built in one pass over the characters, after a compatibility normalization
 * when the input has half-width or full-width forms. Some rules look back at what is already in
 * out, not at the input: ー is a dash only after a digit, and る, ル and り depend on the ending
 * before them. These rules therefore see characters in their folded form, and the order of the
 * branches matters.
 */
#include "postal/address_fold.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Variants of one name, folded to the first form. Sorted by the variant for the binary search.
constexpr std::array<std::pair<char16_t, char16_t>, 38> kVariants{{
    {u'が', u'ケ'}, {u'の', u'ノ'}, {u'ガ', u'ケ'}, {u'ッ', u'ツ'}, {u'ヵ', u'ケ'}, {u'ヶ', u'ケ'},
    {u'之', u'ノ'}, {u'冨', u'富'}, {u'國', u'国'}, {u'圓', u'円'}, {u'埜', u'野'}, {u'嵜', u'崎'},
    {u'嶋', u'島'}, {u'廣', u'広'}, {u'德', u'徳'}, {u'惠', u'恵'}, {u'曾', u'曽'}, {u'會', u'会'},
    {u'條', u'条'}, {u'槇', u'槙'}, {u'檜', u'桧'}, {u'淵', u'渕'}, {u'澤', u'沢'}, {u'濱', u'浜'},
    {u'眞', u'真'}, {u'穗', u'穂'}, {u'籔', u'薮'}, {u'舘', u'館'}, {u'萬', u'万'}, {u'藪', u'薮'},
    {u'邉', u'辺'}, {u'邊', u'辺'}, {u'關', u'関'}, {u'髙', u'高'}, {u'齊', u'斎'}, {u'齋', u'斎'},
    {u'龍', u'竜'}, {u'﨑', u'崎'},
}};

// Checked at compile time, because an entry out of order would make the binary search in folded
// miss variants silently. The strict comparison also rules out two entries for one variant.
constexpr bool variantsSorted() {
    for (std::size_t i = 1; i < kVariants.size(); ++i) {
        if (!(kVariants[i - 1].first < kVariants[i].first)) {
            return false;
        }
    }
    return true;
}

// Looks up once and does not repeat, so the second form of a pair must not itself be a variant: ガ
// goes straight to ケ, not by way of ヶ.
QChar folded(QChar c) {
    const auto it =
        std::lower_bound(kVariants.begin(), kVariants.end(), c.unicode(),
                         [](const auto& entry, char16_t key) { return entry.first < key; });
    return it != kVariants.end() && it->first == c.unicode() ? QChar(it->second) : c;
}

// The position in kDigits is the value, 〇 being 0 and 九 being 9; -1 means no digit.
int kanjiDigit(QChar c) {
    constexpr std::u16string_view kDigits = u"〇一二三四五六七八九";
    const auto at = kDigits.find(c.unicode());
    return at == std::u16string_view::npos ? -1 : int(at);
}

bool isKanjiNumeral(QChar c) {
    return c == u'十' || kanjiDigit(c) >= 0;
}

// 二十三 → 23, 十 → 10, 一〇 → 10.
int kanjiNumber(QStringView run) {
    int total = 0;
    int current = 0;
    for (const QChar c : run) {
        // For 二十三, 二 sets current to 2, 十 moves 20 into total and clears current, 三 sets current
        // to 3, and the sum is 23. Without 十 the digits count by place, so 一二 gives 12.
        if (c == u'十') {
            total += (current == 0 ? 1 : current) * 10;
            current = 0;
        } else {
            current = current * 10 + kanjiDigit(c);
        }
    }
    return total + current;
}

bool isDash(char16_t c) {
    switch (c) {
        case u'-':
        case u'‐':
        case u'‑':
        case u'–':
        case u'—':
        case u'―':
        case u'−':
        case u'─':
        case u'ｰ':
            return true;
        default:
            return false;
    }
}

bool endsWithDigit(const QString& text) {
    return !text.isEmpty() && text.back().isDigit();
}

// る or ル after a street direction: 上る and 下る keep one spelling, 東入 and 西入 none.
bool foldDirectionEnding(QString& out) {
    if (out.endsWith(u'入')) {
        return true;
    }
    // The が of 上がる has already been folded to ケ in out, so it is found here as 上ケ and cut back to
    // 上 before る is added.
    if (out.endsWith(u"上ケ") || out.endsWith(u"下ケ")) {
        out.chop(1);
    }
    if (out.endsWith(u'上') || out.endsWith(u'下')) {
        out += u'る';
        return true;
    }
    return false;
}

bool needsCompatibilityFold(QStringView text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF; });
}

}  // namespace

static_assert(variantsSorted());

QString foldAddress(QStringView input) {
    // Half-width katakana, full-width ASCII and their like: Unicode's compatibility fold.
    const QString compatible = needsCompatibilityFold(input)
                                   ? input.toString().normalized(QString::NormalizationForm_KC)
                                   : QString();
    const QStringView text = compatible.isNull() ? input : QStringView(compatible);

    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            continue;
        }
        if (isKanjiNumeral(c)) {
            qsizetype end = i + 1;
            while (end < text.size() && isKanjiNumeral(text[end])) {
                ++end;
            }
            // The whole run becomes one number. As out then ends in a digit, a following ー is
            // taken as a dash: 二ー三 gives 2-3, while センター keeps its ー.
            out += QString::number(kanjiNumber(text.sliced(i, end - i)));
            // The loop's own ++i then steps to end, the first character after the run.
            i = end - 1;
        } else if (c.unicode() < 0x80) {
            out += c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(c.unicode() - 0x20) : c;
        } else if (isDash(c.unicode()) || (c == u'ー' && endsWithDigit(out))) {
            out += u'-';
        } else if (c == u'〜') {
            // This is U+301C, which has no compatibility form; the full-width U+FF5E has already
            // become ~ in the normalization.
            out += u'~';
        } else if (c == u'る' || c == u'ル') {
            if (!foldDirectionEnding(out)) {
                out += c;
            }
        } else if (c == u'り' && out.endsWith(u'通')) {
            continue;
        } else {
            out += folded(c);
        }
    }
    return out;
}

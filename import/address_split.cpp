#include "import/address_split.h"

#include <array>
#include <optional>

#include "text/text_join.h"
#include "text/text_trim.h"

namespace {

// The marks of a street number, longest first so that 丁目 wins over 丁.
enum class Mark { Chome, Banchi, Chiwari, Ban, Go, Jo, Sen, Cho };
struct MarkWord {
    QStringView word;
    Mark mark;
};
const std::array<MarkWord, 8> kMarks{{
    {u"丁目", Mark::Chome},
    {u"番地", Mark::Banchi},
    {u"地割", Mark::Chiwari},
    {u"番", Mark::Ban},
    {u"号", Mark::Go},
    {u"条", Mark::Jo},
    {u"線", Mark::Sen},
    {u"丁", Mark::Cho},
}};

// Marks that number a part of the town (北1条, 第2地割, 4線), not the house.
bool numbersTownPart(Mark mark) {
    return mark == Mark::Jo || mark == Mark::Sen || mark == Mark::Chiwari || mark == Mark::Cho;
}

bool isDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'０' && u <= u'９');
}

bool isKanjiNumeral(QChar c) {
    static constexpr QStringView kNumerals = u"〇一二三四五六七八九十百千";
    return kNumerals.contains(c);
}

bool isHyphenLike(QChar c) {
    static constexpr QStringView kHyphens = u"-－ーｰ−‐‑‒–—―﹣";
    return kHyphens.contains(c);
}

// A kanji that carries on a town name after its number (三番町, 1番通).
bool continuesTownName(QChar c) {
    static constexpr QStringView kTownKanji = u"町丁通条";
    return kTownKanji.contains(c);
}

std::optional<MarkWord> markAt(QStringView text, qsizetype at) {
    for (const MarkWord& m : kMarks) {
        if (text.sliced(at).startsWith(m.word)) {
            return m;
        }
    }
    return std::nullopt;
}

qsizetype skipWhile(QStringView text, qsizetype at, bool (*test)(QChar)) {
    while (at < text.size() && test(text.at(at))) {
        ++at;
    }
    return at;
}

// A run of kanji numerals followed by a house mark (一丁目, 二番, 三号) starts a number too.
bool kanjiNumberAt(QStringView text, qsizetype at) {
    const qsizetype end = skipWhile(text, at, isKanjiNumeral);
    if (end == at || end >= text.size()) {
        return false;
    }
    const std::optional<MarkWord> mark = markAt(text, end);
    return mark && !numbersTownPart(mark->mark);
}

bool numberStartsAt(QStringView text, qsizetype at) {
    return at < text.size() && (isDigit(text.at(at)) || kanjiNumberAt(text, at));
}

struct NumberGroup {
    qsizetype begin = 0;
    qsizetype end = 0;
    std::optional<Mark> lastMark;
    bool townPart = false;
};

// One number group from at: numbers joined by hyphens, の and marks (1-2-3, 1丁目2番3号,
// 123番地の4, 一丁目 2-3).
NumberGroup numberGroupAt(QStringView text, qsizetype at) {
    NumberGroup group;
    group.begin = at;
    qsizetype p = at;
    bool inKanji = true;
    for (;;) {
        inKanji = !isDigit(text.at(p));
        p = skipWhile(text, p, inKanji ? isKanjiNumeral : isDigit);
        group.end = p;
        group.lastMark.reset();
        const std::optional<MarkWord> mark = p < text.size() ? markAt(text, p) : std::nullopt;
        // 号室 is the room of a building, not the house number.
        if (mark && !(mark->mark == Mark::Go && text.sliced(p).startsWith(u"号室"))) {
            p += mark->word.size();
            group.end = p;
            group.lastMark = mark->mark;
            // A town part's number ends its group: the house number after it starts its own.
            if (numbersTownPart(mark->mark)) {
                break;
            }
        }
        if (p < text.size() && (isHyphenLike(text.at(p)) || text.at(p) == u'の') &&
            numberStartsAt(text, p + 1)) {
            p += 1;
            continue;
        }
        if (group.lastMark && numberStartsAt(text, p)) {
            continue;
        }
        // 丁目 and 番 may stand apart from the rest of the number (一丁目 2-3).
        const qsizetype next = skipWhile(text, p, isBlankOrTab);
        if ((group.lastMark == Mark::Chome || group.lastMark == Mark::Ban) &&
            numberStartsAt(text, next)) {
            p = next;
            continue;
        }
        break;
    }
    // A number in kanji that more kanji follow is a name (三番町, 一番地区), not a house.
    group.townPart =
        (group.lastMark && numbersTownPart(*group.lastMark)) ||
        (group.end < text.size() && continuesTownName(text.at(group.end))) ||
        (inKanji && group.end < text.size() && text.at(group.end).script() == QChar::Script_Han);
    return group;
}

std::optional<NumberGroup> streetNumber(QStringView text) {
    qsizetype p = 0;
    while (p < text.size()) {
        if (!numberStartsAt(text, p)) {
            ++p;
            continue;
        }
        const NumberGroup group = numberGroupAt(text, p);
        if (!group.townPart) {
            return group;
        }
        p = group.end;
    }
    return std::nullopt;
}

// The split of a long address at its most natural boundary that fits, with the building's
// text after the tail; nullopt when none fits.
std::optional<AddressLines> splitLong(QStringView address, QStringView building) {
    struct Candidate {
        qsizetype at;
        int rank;  // lower is more natural
    };
    std::optional<AddressLines> best;
    int bestRank = 0;
    qsizetype bestAt = -1;
    const auto consider = [&](const Candidate c) {
        if (c.at <= 0 || c.at >= address.size()) {
            return;
        }
        const QStringView line1 = trimBlanksAndControls(address.first(c.at));
        const QString line2 = joinedNonEmpty(
            {trimBlanksAndControls(address.sliced(c.at)).toString(), building.toString()}, u" ");
        if (line1.isEmpty() || line1.size() > kAddressLineWarnLength ||
            line2.size() > kAddressLineWarnLength) {
            return;
        }
        if (!best || c.rank < bestRank || (c.rank == bestRank && c.at > bestAt)) {
            best = AddressLines{line1.toString(), line2};
            bestRank = c.rank;
            bestAt = c.at;
        }
    };
    if (const std::optional<NumberGroup> street = streetNumber(address)) {
        consider({street->end, 0});
        consider({street->begin, 1});
    }
    static constexpr QStringView kPartEnds = u"都道府県郡市区町村";
    for (qsizetype i = 0; i < address.size(); ++i) {
        if (isBlankOrTab(address.at(i)) || kPartEnds.contains(address.at(i))) {
            consider({i + 1, 2});
        }
    }
    return best;
}

AddressLines withBuilding(QStringView address, QStringView building) {
    if (address.isEmpty()) {
        // A building alone is all the address there is.
        return building.isEmpty() ? AddressLines{} : withBuilding(building, {});
    }
    if (address.size() > kAddressLineWarnLength) {
        if (const std::optional<AddressLines> lines = splitLong(address, building)) {
            return *lines;
        }
    }
    return {address.toString(), building.toString()};
}

}  // namespace

qsizetype streetNumberEnd(QStringView address) {
    const std::optional<NumberGroup> street = streetNumber(address);
    return street ? street->end : -1;
}

AddressLines splitAddress(QStringView address) {
    return withBuilding(trimBlanksAndControls(address), {});
}

AddressLines splitAddress(QStringView address, QStringView building) {
    return withBuilding(trimBlanksAndControls(address), trimBlanksAndControls(building));
}

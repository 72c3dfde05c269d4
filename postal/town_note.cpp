/*
 * Judges how well an address fits the note of a dictionary row. noteFit splits the note and tries
 * three readings in turn: a list of 丁目, street directions, then names of parts of the town. Only
 * the 丁目 reading can exclude a row; the others give Specific on a hit and Generic otherwise. The
 * patterns expect ASCII digits and "~", so text in other forms is not recognised as numbers or
 * ranges.
 */
#include "postal/town_note.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Range {
    int from = 0;
    int to = 0;
    bool contains(int n) const { return n >= from && n <= to; }
};

// One item of a 丁目 note: "1~19丁目", "2丁目", "4丁目1~14番"; or a bare number of a list such
// as "1、2丁目", which takes the 丁目 of the item after it.
struct ChomeItem {
    Range chome;
    std::optional<Range> ban;  // only these 番 of the 丁目
    bool banUnread = false;    // a restriction the check cannot read
};

std::optional<Range> readRange(const QRegularExpressionMatch& match, int from, int to) {
    bool ok = false;
    const int first = match.captured(from).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    // A lone number is a range of one: "2" gives 2 to 2.
    const int last = match.hasCaptured(to) ? match.captured(to).toInt() : first;
    return Range{first, last};
}

// The 丁目 a note lists, or nothing when the note is not a list of 丁目.
std::optional<std::vector<ChomeItem>> chomeItems(const QStringList& items) {
    static const QRegularExpression kItem(u"^(\\d+)(?:~(\\d+))?(丁目(.*))?$"_s);
    static const QRegularExpression kBan(u"^(\\d+)(?:~(\\d+))?番地?$"_s);
    std::vector<ChomeItem> list;
    std::size_t pending = 0;  // bare numbers waiting for their 丁目
    for (const QString& item : items) {
        const QRegularExpressionMatch match = kItem.match(item);
        // One item of another form means the note is no 丁目 list, and noteFit goes on to its other
        // readings.
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        ChomeItem entry{*readRange(match, 1, 2), std::nullopt, false};
        if (match.hasCaptured(3)) {
            const QString rest = match.captured(4);
            if (!rest.isEmpty()) {
                const QRegularExpressionMatch ban = kBan.match(rest);
                entry.ban = ban.hasMatch() ? readRange(ban, 1, 2) : std::nullopt;
                entry.banUnread = !ban.hasMatch();
            }
            pending = 0;
        } else {
            ++pending;
        }
        list.push_back(entry);
    }
    // Bare numbers need a 丁目 after them: "1、2丁目" is a list, "1、2" is not.
    if (pending > 0 || list.empty()) {
        return std::nullopt;
    }
    return list;
}

NoteFit chomeFit(const std::vector<ChomeItem>& items, ChomeBan address) {
    if (address.chome < 0) {
        return NoteFit::Generic;
    }
    bool maybe = false;
    for (const ChomeItem& item : items) {
        if (!item.chome.contains(address.chome)) {
            continue;
        }
        // The 丁目 fits but its 番 cannot be compared; the loop goes on, as a later item may still
        // fit fully.
        if (item.banUnread || (item.ban && address.ban < 0)) {
            maybe = true;
        } else if (!item.ban || item.ban->contains(address.ban)) {
            return NoteFit::Specific;
        }
    }
    // For "4丁目1~14番", an address with 4-3 is Specific, 4-20 is Excluded, and so is 5-3.
    return maybe ? NoteFit::Generic : NoteFit::Excluded;
}

bool isStreetDirectionNote(QStringView note) {
    return note.contains(u'通') || note.contains(u"上る") || note.contains(u"下る") ||
           note.contains(u"東入") || note.contains(u"西入");
}

// A name of a part of the town (a 字, a 地区): no numbers, no wording of Japan Post's own.
bool isPartName(QStringView item) {
    static const QRegularExpression kNotAName(
        u"\\d|その他|丁目|番地|地割|大字|を除く|以外|以上|以下|全域|一円|階|「|」|（|）"_s);
    // A single character could occur in the address by chance.
    return item.size() >= 2 && !kNotAName.match(item).hasMatch();
}

}  // namespace

ChomeBan readChomeBan(QStringView tail) {
    // Reads only numbers at the very start: "3丁目5" and "3-5" both give 3 and 5, while "3" sets the
    // 丁目 alone.
    static const QRegularExpression kNumbers(u"^(\\d+)(丁目-?|-|ノ)?(\\d+)?"_s);
    const QRegularExpressionMatch match = kNumbers.match(tail);
    if (!match.hasMatch()) {
        return {};
    }
    ChomeBan numbers;
    numbers.chome = match.captured(1).toInt();
    if (match.hasCaptured(2) && match.hasCaptured(3)) {
        numbers.ban = match.captured(3).toInt();
    }
    return numbers;
}

QStringList noteItems(QStringView note) {
    QStringList items;
    // Commas inside 「」 do not split: "甲「1、2」、乙" gives "甲「1、2」" and "乙".
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < note.size(); ++i) {
        if (note[i] == u'「') {
            ++depth;
        } else if (note[i] == u'」' && depth > 0) {
            --depth;
        } else if (note[i] == u'、' && depth == 0) {
            items.append(note.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    items.append(note.sliced(start).toString());
    return items;
}

NoteFit noteFit(QStringView note, QStringView tail, QStringView address) {
    if (note.isEmpty()) {
        return NoteFit::Generic;
    }
    const QStringList items = noteItems(note);
    if (const auto chome = chomeItems(items)) {
        return chomeFit(*chome, readChomeBan(tail));
    }
    // Directions are sought in the whole address, since they may stand before the town; part names
    // further down only in the tail.
    if (isStreetDirectionNote(note)) {
        for (const QString& item : items) {
            // An empty item, as from a note ending in 、, would count as contained in any address.
            if (!item.isEmpty() && address.contains(item)) {
                return NoteFit::Specific;
            }
        }
        return NoteFit::Generic;
    }
    for (const QString& item : items) {
        if (isPartName(item) && tail.contains(item)) {
            return NoteFit::Specific;
        }
    }
    return NoteFit::Generic;
}

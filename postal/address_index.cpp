/*
 * Addresses are matched against hash tables that the constructor fills from the dictionary, with
 * names on both sides in the form foldAddress gives. match first finds the city at the start of
 * the address, then the town name reaching furthest into the text after it, and takes that town's
 * dictionary rows as candidates. classify then judges each candidate's building or note against
 * what follows the town. Without a town, the city's own rows are offered instead.
 */
#include "postal/address_index.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "postal/address_fold.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How far after the city Kyoto's street directions are looked for.
constexpr qsizetype kDirectionReach = 48;
constexpr QStringView kDirections[] = {u"上る", u"下る", u"東入", u"西入"};
constexpr QStringView kExceptBuildings = u"次のビルを除く";
constexpr QStringView kFloorUnknown = u"地階・階層不明";

// The place number goes in front as a single UTF-16 character, so towns of one name in different
// cities get different keys. It must therefore fit in 16 bits.
QString townKey(int place, QStringView foldedTown) {
    QString key{QChar(char16_t(place))};
    key.append(foldedTown);
    return key;
}

// The city without its 郡: "犬上郡多賀町" is also written "多賀町" ("郡山市" keeps its name).
QStringView withoutDistrict(QStringView city) {
    const qsizetype district = city.indexOf(u'郡');
    // A 郡 at the very start belongs to the name, and so does the one in 蒲郡市, which ends in neither
    // 町 nor 村. Such names give an empty view, which the constructor skips.
    if (district <= 0 || !(city.endsWith(u'町') || city.endsWith(u'村'))) {
        return {};
    }
    return city.sliced(district + 1);
}

// Returns the position after a block number such as 2丁目, here pos + 3, or pos itself when none
// stands there. Kanji numerals are digits by now, so only digits are looked for.
qsizetype skipChome(QStringView text, qsizetype pos) {
    qsizetype digits = pos;
    while (digits < text.size() && text[digits].isDigit()) {
        ++digits;
    }
    return digits > pos && text.sliced(digits).startsWith(u"丁目") ? digits + 2 : pos;
}

// Where the town may begin: right after the city, after a 大字 or 字, or after each of Kyoto's
// street directions ("烏丸通二条下る", "四条下る2丁目").
QList<qsizetype> townStarts(QStringView text, qsizetype from) {
    QList<qsizetype> starts{from};
    const QStringView rest = text.sliced(from);
    if (rest.startsWith(u"大字")) {
        starts.append(from + 2);
    } else if (rest.startsWith(u'字')) {
        starts.append(from + 1);
    }
    // Limits the search to directions beginning within this many folded characters after the city.
    const qsizetype reach = std::min(text.size(), from + kDirectionReach);
    for (qsizetype i = from; i < reach; ++i) {
        for (const QStringView direction : kDirections) {
            if (text.sliced(i).startsWith(direction)) {
                const qsizetype after = i + direction.size();
                // Both the position before a block number and the one after it are kept, so a town
                // is found whether or not its name includes the number.
                starts.append(after);
                const qsizetype afterChome = skipChome(text, after);
                if (afterChome != after) {
                    starts.append(afterChome);
                }
            }
        }
    }
    return starts;
}

// The floor an address gives right after a building's name: "12階", "12F"; basements below 1.
std::optional<int> readFloor(QStringView text) {
    static const QRegularExpression kFloor(u"^-?(B|地下)?(\\d+)(階|F)?"_s);
    const QRegularExpressionMatch match = kFloor.match(text);
    // A number alone is not taken as a floor, as it may be a room: 12F gives 12, B2 gives -2 and
    // 1203 gives nothing. Letters are upper case after folding, so F and B are enough.
    if (!match.hasMatch() || (!match.hasCaptured(1) && !match.hasCaptured(3))) {
        return std::nullopt;
    }
    const int number = match.captured(2).toInt();
    return match.hasCaptured(1) ? -number : number;
}

std::optional<int> floorOfNote(QStringView foldedNote) {
    if (!foldedNote.endsWith(u'階') || foldedNote == kFloorUnknown) {
        return std::nullopt;
    }
    // All the text before 階 must be a number: 12階 gives 12, and a note with other words there
    // gives no floor.
    bool ok = false;
    const int floor = foldedNote.chopped(1).toInt(&ok);
    return ok ? std::optional<int>(floor) : std::nullopt;
}

}  // namespace

AddressIndex::AddressIndex(const PostalDictionary& dictionary) : dictionary_(dictionary) {
    QHash<QString, int> prefectureNumbers;
    rowBuildings_.resize(std::size_t(dictionary.rowCount()));
    prefectureOfPlace_.resize(std::size_t(dictionary.placeCount()));
    for (int place = 0; place < dictionary.placeCount(); ++place) {
        const QString prefecture = dictionary.prefectureOf(place).toString();
        // Prefectures are numbered in the order they first appear and folded once each, so that
        // citiesAt can compare numbers instead of names.
        auto number = prefectureNumbers.constFind(prefecture);
        if (number == prefectureNumbers.constEnd()) {
            number = prefectureNumbers.insert(prefecture, int(prefectures_.size()));
            prefectures_.emplace_back(foldAddress(prefecture), *number);
        }
        prefectureOfPlace_[std::size_t(place)] = *number;
        const QStringView city = dictionary.cityOf(place);
        // A town in a district is entered under both names, with and without the 郡. One key can
        // lead to several places, since different prefectures may have towns of the same name.
        for (const QStringView name : {city, withoutDistrict(city)}) {
            if (!name.isEmpty()) {
                const QString key = foldAddress(name);
                cities_[key].append(place);
                // The longest key bounds the lengths citiesAt has to try; longestTown_ does the
                // same for match.
                longestCity_ = std::max(longestCity_, key.size());
            }
        }
    }
    QHash<QString, int> buildingNumbers;  // town and building → index in buildings_
    for (qsizetype row = 0; row < dictionary.rowCount(); ++row) {
        // Business codes are found by their code only: an address names a town, not a business.
        if (!dictionary.businessAt(row).isEmpty()) {
            continue;
        }
        const int place = dictionary.placeAt(row);
        const QStringView town = dictionary.townAt(row);
        if (town.isEmpty()) {
            // A row without a town stands for the city as a whole; match falls back on it when no
            // town is found.
            cityRows_[place].append(row);
            continue;
        }
        const QString key = foldAddress(town);
        longestTown_ = std::max(longestTown_, key.size());
        if (!dictionary.buildingAt(row).isEmpty()) {
            indexBuilding(row, place, key, buildingNumbers);
        }
        // Rows with a building are listed under their town too, so that match offers them as
        // candidates and classify can judge them.
        towns_[townKey(place, key)].append(row);
    }
}

// Built on the first call and then shared; C++ makes the initialization of a local static
// thread-safe.
const AddressIndex& AddressIndex::builtIn() {
    static const AddressIndex index(PostalDictionary::builtIn());
    return index;
}

// Moves pos past the prefecture, if the address has one, and past the city. Without a prefecture,
// every place with the city's name is returned. When the result is empty, pos may still have moved
// past the prefecture and must not be used.
QList<int> AddressIndex::citiesAt(const QString& folded, qsizetype& pos) const {
    int prefecture = -1;
    for (const auto& [name, number] : prefectures_) {
        if (folded.startsWith(name)) {
            prefecture = number;
            pos = name.size();
            break;
        }
    }
    // Longest first, so that a city whose name is the beginning of another's does not win over the
    // longer one.
    for (qsizetype length = std::min(longestCity_, folded.size() - pos); length > 0; --length) {
        const auto found = cities_.constFind(folded.sliced(pos, length));
        if (found == cities_.constEnd()) {
            continue;
        }
        QList<int> places;
        for (const int place : *found) {
            if (prefecture < 0 || prefectureOfPlace_[std::size_t(place)] == prefecture) {
                places.append(place);
            }
        }
        // A name known only in other prefectures does not end the search: a shorter one may still
        // lie in the prefecture given.
        if (!places.isEmpty()) {
            pos += length;
            return places;
        }
    }
    return {};
}

AddressMatch AddressIndex::match(QStringView address) const {
    AddressMatch match;
    match.folded = foldAddress(address);
    qsizetype pos = 0;
    match.places = citiesAt(match.folded, pos);
    if (match.places.isEmpty()) {
        return match;
    }
    match.cityEnd = pos;
    const QStringView text(match.folded);
    qsizetype townEnd = -1;
    QList<qsizetype> rows;
    for (const int place : std::as_const(match.places)) {
        for (const qsizetype start : townStarts(text, pos)) {
            for (qsizetype length = std::min(longestTown_, text.size() - start); length > 0;
                 --length) {
                const auto found = towns_.constFind(townKey(place, text.sliced(start, length)));
                if (found == towns_.constEnd()) {
                    continue;
                }
                // Over all places and starts, the town ending furthest along wins, as it accounts
                // for most of the address. A match ending at 9 gives way to one ending at 12, and
                // another ending at 12 adds its rows.
                if (start + length > townEnd) {
                    townEnd = start + length;
                    rows.clear();
                }
                if (start + length == townEnd) {
                    rows += *found;
                }
                // Shorter names from the same start would end earlier and could not win.
                break;
            }
        }
    }
    // No text after a town exists to judge here, so the city's rows stay Generic and classify is
    // not called.
    if (townEnd < 0) {
        for (const int place : std::as_const(match.places)) {
            for (const qsizetype row : cityRows_.value(place)) {
                match.candidates.append({row, NoteFit::Generic});
            }
        }
        return match;
    }
    // Puts the candidates in the dictionary's order, whatever order the places and starts were
    // tried in.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    match.townFound = true;
    for (const qsizetype row : std::as_const(rows)) {
        match.candidates.append({row, NoteFit::Generic});
    }
    classify(match, townEnd);
    return match;
}

void AddressIndex::indexBuilding(qsizetype row, int place, QStringView town,
                                 QHash<QString, int>& numbers) {
    const QString name = foldAddress(dictionary_.buildingAt(row));
    // The town is part of the key, so buildings of one name in two towns stay apart. The tab
    // separates the two names without ambiguity, because folding drops blanks and tabs from both.
    const QString key = townKey(place, town) + u'\t' + name;
    auto number = numbers.constFind(key);
    if (number == numbers.constEnd()) {
        number = numbers.insert(key, int(buildings_.size()));
        buildings_.push_back({name, {}});
    }
    RowBuilding& entry = rowBuildings_[std::size_t(row)];
    entry.building = *number;
    if (const std::optional<int> floor = floorOfNote(foldAddress(dictionary_.noteAt(row)))) {
        entry.floor = *floor;
        // Collects the floors that have a row of their own; buildingFit needs the full set to
        // judge the building's row for the other floors.
        buildings_[std::size_t(*number)].floorsWithCodes.insert(*floor);
    }
}

// Works in two passes: whether the address names any of the town's buildings must be known before
// the row for the rest of the town can be judged.
void AddressIndex::classify(AddressMatch& match, qsizetype townEnd) const {
    const QStringView tail = QStringView(match.folded).sliced(townEnd);
    // The town's high-rise buildings, each read once: named in the address, and on which floor.
    QHash<int, BuildingInAddress> named;
    bool inBuilding = false;
    for (const AddressMatch::Candidate& candidate : std::as_const(match.candidates)) {
        const int building = rowBuildings_[std::size_t(candidate.row)].building;
        // A building can have many rows, one for each floor, but its name is searched for only
        // once.
        if (building < 0 || named.contains(building)) {
            continue;
        }
        const QString& name = buildings_[std::size_t(building)].name;
        const qsizetype at = tail.indexOf(name);
        // The entry is made even when the name is absent, which is what keeps the building's other
        // rows from searching again.
        BuildingInAddress& found = named[building];
        if (at >= 0) {
            found = {true, readFloor(tail.sliced(at + name.size()))};
            inBuilding = true;
        }
    }
    for (AddressMatch::Candidate& candidate : match.candidates) {
        const RowBuilding building = rowBuildings_[std::size_t(candidate.row)];
        const QStringView note = dictionary_.noteAt(candidate.row);
        if (building.building >= 0) {
            candidate.fit = buildingFit(building, named.value(building.building));
        } else if (note == kExceptBuildings) {
            // The row for the rest of the town is ruled out only when the address names one of the
            // buildings; otherwise it stays possible.
            candidate.fit = inBuilding ? NoteFit::Excluded : NoteFit::Generic;
        } else {
            candidate.fit = noteFit(foldAddress(note), tail, match.folded);
        }
    }
}

NoteFit AddressIndex::buildingFit(RowBuilding row, const BuildingInAddress& address) const {
    if (!address.named) {
        return NoteFit::Excluded;
    }
    // A row for one floor: with 12階 in the address, the row for 12 is Specific and the row for 11
    // is Excluded. Without a floor in the address, no floor row can be ruled out.
    if (row.floor != kNoFloor) {
        if (!address.floor) {
            return NoteFit::Generic;
        }
        return *address.floor == row.floor ? NoteFit::Specific : NoteFit::Excluded;
    }
    // The row for the basement and floors not known: for every floor without a code of its own.
    if (!address.floor || *address.floor <= 0) {
        // With no floor given, this row ranks as Specific while the floor rows are only Generic.
        // Basements, negative from readFloor, end here too.
        return NoteFit::Specific;
    }
    // If floors 1 to 30 have rows of their own, an address on floor 12 excludes this row and one
    // on floor 31 selects it.
    const QSet<int>& floors = buildings_[std::size_t(row.building)].floorsWithCodes;
    return floors.contains(*address.floor) ? NoteFit::Excluded : NoteFit::Specific;
}

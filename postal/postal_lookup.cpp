#include "postal/postal_lookup.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "postal/address_fold.h"
#include "postal/postal_code.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A disagreement names this many of the code's towns, then how many more it has.
constexpr qsizetype kMeaningsShown = 2;

void appendDistinct(QStringList& list, const QString& text) {
    if (!list.contains(text)) {
        list.append(text);
    }
}

// A business code's town and street, where the address gives them: Kyoto's business codes put
// the street directions in the town and the town in the street.
bool businessAgrees(const PostalDictionary& dictionary, qsizetype row, QStringView rest) {
    if (rest.contains(foldAddress(dictionary.townAt(row)))) {
        return true;
    }
    const QString street = foldAddress(dictionary.streetAt(row));
    // The street is cut before its first digit, so 大手町1-2 is looked for as 大手町. Fewer than two
    // characters are too little to count as a match.
    qsizetype name = 0;
    while (name < street.size() && !street[name].isDigit()) {
        ++name;
    }
    return name >= 2 && rest.contains(QStringView(street).first(name));
}

bool rowAgrees(const AddressMatch& match, const PostalDictionary& dictionary, qsizetype row) {
    // Without a city in the address `places` is empty and no row agrees; past this test, cityEnd
    // belongs to a city that was found.
    if (!match.places.contains(dictionary.placeAt(row))) {
        return false;
    }
    if (!dictionary.businessAt(row).isEmpty()) {
        return businessAgrees(dictionary, row, QStringView(match.folded).sliced(match.cityEnd));
    }
    // A row for the whole city, or an address whose town was not recognised, gives nothing to
    // contradict, so the city alone decides.
    if (dictionary.townAt(row).isEmpty() || !match.townFound) {
        return true;
    }
    // Generic is enough here: a note that the address does not settle is no disagreement. A row
    // missing from the candidates fails.
    return std::any_of(match.candidates.begin(), match.candidates.end(),
                       [row](const auto& c) { return c.row == row && c.fit != NoteFit::Excluded; });
}

}  // namespace

QStringList addressTextsOf(const PostalDictionary& dictionary, QStringView code) {
    const std::optional<quint32> parsed = parsePostalCode(code);
    if (!parsed) {
        return {};
    }
    const auto [first, last] = dictionary.rowsOf(*parsed);
    QStringList texts;
    texts.reserve(last - first);
    for (qsizetype row = first; row < last; ++row) {
        if (dictionary.repeatsTownOfItsCode(row)) {
            continue;
        }
        const int place = dictionary.placeAt(row);
        const QStringView parts[] = {dictionary.prefectureOf(place), dictionary.cityOf(place),
                                     dictionary.townAt(row), dictionary.streetAt(row)};
        // The sum has to equal exactly what the loop below copies, because the string starts
        // uninitialised.
        qsizetype size = 0;
        for (const QStringView part : parts) {
            size += part.size();
        }
        // Made at its final length at once: a long list is mostly these allocations.
        QString text(size, Qt::Uninitialized);
        QChar* out = text.data();
        for (const QStringView part : parts) {
            std::memcpy(static_cast<void*>(out), part.data(),
                        std::size_t(part.size()) * sizeof(QChar));
            out += part.size();
        }
        texts.append(std::move(text));
    }
    return texts;
}

AddressCode codeOfAddress(const AddressIndex& index, QStringView address) {
    const AddressMatch match = index.match(address);
    AddressCode result;
    result.townFound = match.townFound;
    // One Specific row pushes out the Generic ones: with fits Generic, Specific and Excluded, just
    // the second row's code is returned. Excluded rows are never wanted.
    const bool anySpecific = std::any_of(match.candidates.begin(), match.candidates.end(),
                                         [](const auto& c) { return c.fit == NoteFit::Specific; });
    const NoteFit wanted = anySpecific ? NoteFit::Specific : NoteFit::Generic;
    for (const AddressMatch::Candidate& candidate : match.candidates) {
        const quint32 code = index.dictionary().codeAt(candidate.row);
        // Several rows of a town can share a code, and repeats would turn One into Several.
        if (candidate.fit == wanted && !result.codes.contains(code)) {
            result.codes.append(code);
        }
    }
    std::sort(result.codes.begin(), result.codes.end());
    result.outcome = result.codes.isEmpty()     ? AddressCode::Outcome::None
                     : result.codes.size() == 1 ? AddressCode::Outcome::One
                                                : AddressCode::Outcome::Several;
    return result;
}

PostalCheck checkPostalCode(const AddressIndex& index, QStringView code, QStringView address) {
    PostalCheck check;
    check.code = code.trimmed().toString();
    if (check.code.isEmpty()) {
        check.outcome = PostalCheck::Outcome::NoCode;
        return check;
    }
    const std::optional<quint32> parsed = parsePostalCode(code);
    if (parsed) {
        check.code = formatPostalCode(*parsed);
    }
    const PostalDictionary& dictionary = index.dictionary();
    // An unreadable code gets the range {0, 0}, so it ends as UnknownCode like a code without
    // rows.
    const auto [first, last] =
        parsed ? dictionary.rowsOf(*parsed) : std::pair<qsizetype, qsizetype>{};
    if (first == last) {
        check.outcome = PostalCheck::Outcome::UnknownCode;
        return check;
    }
    // Gathered before the address is looked at, so NoAddress carries the meanings too.
    for (qsizetype row = first; row < last; ++row) {
        appendDistinct(check.meanings, dictionary.entryAt(row).description());
    }
    if (foldAddress(address).isEmpty()) {
        check.outcome = PostalCheck::Outcome::NoAddress;
        return check;
    }
    const AddressMatch match = index.match(address);
    bool agrees = false;
    for (qsizetype row = first; row < last && !agrees; ++row) {
        agrees = rowAgrees(match, dictionary, row);
    }
    check.outcome = agrees ? PostalCheck::Outcome::Agrees : PostalCheck::Outcome::Disagrees;
    return check;
}

PostalCheck checkPostalCodeOfLines(const AddressIndex& index, QStringView code, QStringView line1,
                                   QStringView line2) {
    const QString together = line1.toString() + line2.toString();
    PostalCheck check = checkPostalCode(index, code, together);
    if (check.outcome != PostalCheck::Outcome::Disagrees) {
        return check;
    }
    for (const QString& reading :
         {line2.toString() + line1.toString(), line1.toString(), line2.toString()}) {
        if (reading != together &&
            checkPostalCode(index, code, reading).outcome == PostalCheck::Outcome::Agrees) {
            check.outcome = PostalCheck::Outcome::Agrees;
            return check;
        }
    }
    return check;
}

QString PostalCheck::message() const {
    switch (outcome) {
        case Outcome::Disagrees: {
            // With five meanings, the first two are joined and " ほか3件" follows.
            QString meaning = meanings.mid(0, kMeaningsShown).join(u'、');
            if (meanings.size() > kMeaningsShown) {
                meaning += u" ほか%1件"_s.arg(meanings.size() - kMeaningsShown);
            }
            // Both values go in with one arg call, so a "%1" inside a meaning would not be
            // replaced.
            return u"住所と一致しません: %1 は %2"_s.arg(code, meaning);
        }
        case Outcome::UnknownCode:
            return u"郵便番号 %1 は見つかりません"_s.arg(code);
        default:
            return {};
    }
}

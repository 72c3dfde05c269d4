/*
 * Holds the whole table as one decoded string and cuts fields out of it on demand. Reading checks
 * each line and records offsets and lengths, and the accessors turn these back into views, so a
 * view is valid only while its dictionary lives; an entry holds copies instead. Lookups by code
 * use binary search, which is why reading insists on ascending codes. Row numbers are shared by
 * the row, code and repeat tables, which must stay equally long.
 */
#include "postal/postal_dictionary.h"

#include <QFile>
#include <QHash>
#include <algorithm>

#include "postal/postal_code.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView kHeader = u"code\tprefecture\tcity\ttown\tnote\tbuilding\tbusiness\tstreet";
constexpr int kMinFields = 4;
constexpr int kMaxFields = 8;
constexpr int kFirstTextField = 3;  // town; code, prefecture and city come before it

// Stricter than parsePostalCode: a hyphen, a blank or a full-width digit in the data is a fault.
std::optional<quint32> sevenDigits(QStringView field) {
    if (field.size() != 7) {
        return std::nullopt;
    }
    quint32 code = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        code = code * 10 + quint32(c.unicode() - u'0');
    }
    return code;
}

}  // namespace

QString PostalEntry::placeText() const {
    return prefecture + city + town + street;
}

QString PostalEntry::description() const {
    QString text = prefecture + city + town;
    // The tests go from building to business to plain town, so a row with both a building and a
    // business shows the building alone.
    if (!building.isEmpty()) {
        return text + u' ' + building + u' ' + note;
    }
    if (!business.isEmpty()) {
        return text + street + u' ' + business;
    }
    if (!town.isEmpty() && !note.isEmpty()) {
        text += u'（' + note + u'）';
    }
    return text;
}

std::optional<PostalDictionary> PostalDictionary::fromTsv(QByteArray tsv, QString* error) {
    PostalDictionary dictionary;
    // Offsets below count QChars of this decoded string, not bytes of the file, and stay valid
    // when the dictionary is moved.
    dictionary.text_ = QString::fromUtf8(tsv);
    tsv.clear();
    const QStringView all(dictionary.text_);
    const auto fail = [error](QString reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };

    qsizetype pos = all.indexOf(u'\n');
    if (pos < 0 || all.first(pos) != kHeader) {
        return fail(u"郵便番号データの見出し行がありません"_s);
    }
    ++pos;
    QHash<QString, quint16> placeIndex;
    // Carried from line to line: a row with both prefecture and city empty lies in the place of
    // the row before it, so only the first row must name one.
    std::optional<quint16> place;
    int lineNumber = 1;
    while (pos < all.size()) {
        ++lineNumber;
        qsizetype end = all.indexOf(u'\n', pos);
        if (end < 0) {
            end = all.size();
        }
        const auto badLine = [&fail, lineNumber](QStringView why) {
            return fail(u"郵便番号データの %1 行目が読めません: %2"_s.arg(lineNumber).arg(why));
        };
        QStringView fields[kMaxFields];
        qsizetype starts[kMaxFields] = {};
        int count = 0;
        for (qsizetype start = pos;;) {
            // Checked before the arrays are written, so a ninth field is refused instead of
            // running past their end.
            if (count == kMaxFields) {
                return badLine(u"欄が多すぎます");
            }
            qsizetype tab = all.indexOf(u'\t', start);
            // A tab beyond the line end belongs to a later line; this field then runs to the end
            // of its own line.
            if (tab < 0 || tab > end) {
                tab = end;
            }
            starts[count] = start;
            fields[count++] = all.sliced(start, tab - start);
            if (tab == end) {
                break;
            }
            start = tab + 1;
        }
        if (count < kMinFields) {
            return badLine(u"欄が足りません");
        }
        const std::optional<quint32> code = sevenDigits(fields[0]);
        if (!code) {
            return badLine(u"郵便番号が7桁の数字ではありません");
        }
        // Equal codes may follow each other, as one code can have several rows; a falling code
        // would break the binary search in rowsOf and the grouping in markRepeatedTowns.
        if (!dictionary.codes_.empty() && *code < dictionary.codes_.back()) {
            return badLine(u"郵便番号の順に並んでいません");
        }
        if (fields[1].isEmpty() != fields[2].isEmpty()) {
            return badLine(u"都道府県と市区町村の片方だけがあります");
        }
        if (!fields[1].isEmpty()) {
            const QString key = fields[1].toString() + u'\t' + fields[2].toString();
            const auto known = placeIndex.constFind(key);
            if (known != placeIndex.constEnd()) {
                place = *known;
            } else {
                place = quint16(dictionary.places_.size());
                placeIndex.insert(key, *place);
                dictionary.places_.push_back({{quint32(starts[1]), quint16(fields[1].size())},
                                              {quint32(starts[2]), quint16(fields[2].size())}});
            }
        } else if (!place) {
            return badLine(u"都道府県と市区町村がありません");
        }
        Row row;
        row.code = *code;
        row.place = *place;
        row.townOffset = quint32(starts[kFirstTextField]);
        for (int i = kFirstTextField; i < count; ++i) {
            row.lengths[i - kFirstTextField] = quint16(fields[i].size());
        }
        dictionary.rows_.push_back(row);
        dictionary.codes_.push_back(*code);
        pos = end + 1;
    }
    dictionary.markRepeatedTowns();
    return dictionary;
}

bool PostalDictionary::sameTown(qsizetype a, qsizetype b) const {
    return placeAt(a) == placeAt(b) && townAt(a) == townAt(b) && streetAt(a) == streetAt(b);
}

void PostalDictionary::markRepeatedTowns() {
    repeatsTown_.assign(rows_.size(), false);
    // A code has a few hundred rows at most: comparing each with the ones before is quick enough.
    for (qsizetype first = 0; first < rowCount();) {
        qsizetype last = first + 1;
        while (last < rowCount() && codeAt(last) == codeAt(first)) {
            ++last;
        }
        for (qsizetype row = first + 1; row < last; ++row) {
            for (qsizetype earlier = first; earlier < row; ++earlier) {
                // A row already marked equals a still earlier one that is compared anyway, so it
                // can be skipped: of three equal rows, the second and third are both matched with
                // the first.
                if (!repeatsTown_[std::size_t(earlier)] && sameTown(earlier, row)) {
                    repeatsTown_[std::size_t(row)] = true;
                    break;
                }
            }
        }
        first = last;
    }
}

const PostalDictionary& PostalDictionary::builtIn() {
    // A local static is initialised once even when threads race here; the others wait for it to
    // finish.
    static const PostalDictionary dictionary = [] {
        QFile file(u":/postal/postal-codes.tsv"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("郵便番号データを開けません: %s", qUtf8Printable(file.errorString()));
        }
        QString error;
        std::optional<PostalDictionary> read = fromTsv(file.readAll(), &error);
        if (!read) {
            qFatal("%s", qUtf8Printable(error));
        }
        // Moved out, since returning *read itself would copy the tables.
        return std::move(*read);
    }();
    return dictionary;
}

QStringView PostalDictionary::prefectureOf(int place) const {
    return span(places_[std::size_t(place)].prefecture);
}

QStringView PostalDictionary::cityOf(int place) const {
    return span(places_[std::size_t(place)].city);
}

QStringView PostalDictionary::field(qsizetype row, Field which) const {
    const Row& r = rows_[std::size_t(row)];
    // Fields omitted at the end of a line have no tab in the text, so summing lengths for them
    // could point past its end.
    if (r.lengths[which] == 0) {
        return {};
    }
    // Each field before adds its length and one tab: with the town at 100, 3 long, and a note 5
    // long, the building starts at 100 + 4 + 6 = 110.
    qsizetype offset = r.townOffset;
    for (int i = 0; i < which; ++i) {
        offset += r.lengths[i] + 1;
    }
    return QStringView(text_).sliced(offset, r.lengths[which]);
}

std::pair<qsizetype, qsizetype> PostalDictionary::rowsOf(quint32 code) const {
    // An unknown code gives an empty range, first equal to last, at the spot where it would be
    // inserted.
    const auto [first, last] = std::equal_range(codes_.begin(), codes_.end(), code);
    return {first - codes_.begin(), last - codes_.begin()};
}

PostalEntry PostalDictionary::entryAt(qsizetype row) const {
    const int place = placeAt(row);
    return {codeAt(row),
            prefectureOf(place).toString(),
            cityOf(place).toString(),
            townAt(row).toString(),
            noteAt(row).toString(),
            buildingAt(row).toString(),
            businessAt(row).toString(),
            streetAt(row).toString()};
}

QList<PostalEntry> PostalDictionary::entriesOf(quint32 code) const {
    const auto [first, last] = rowsOf(code);
    QList<PostalEntry> entries;
    entries.reserve(last - first);
    for (qsizetype row = first; row < last; ++row) {
        entries.append(entryAt(row));
    }
    return entries;
}

QList<PostalEntry> PostalDictionary::entriesOf(QStringView code) const {
    const std::optional<quint32> parsed = parsePostalCode(code);
    return parsed ? entriesOf(*parsed) : QList<PostalEntry>{};
}

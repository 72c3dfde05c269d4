#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

/// One town of one postal code, as the dictionary holds it (see data/README.md).
struct PostalEntry {
    quint32 code = 0;
    QString prefecture;
    QString city;
    QString town;      ///< without Japan Post's note; empty where the code covers the whole city
    QString note;      ///< what Japan Post's note says, such as "１〜１９丁目"
    QString building;  ///< a high-rise building whose floor has this code (the floor is the note)
    QString business;  ///< for a business code: the business's name
    QString street;    ///< for a business code: its 小字・丁目・番地

    /// Prefecture, city and town (and a business's street): what an address line starts with.
    QString placeText() const;
    /// What the code stands for, in a message: the place with the note in brackets, the
    /// building and its floor, or the business.
    QString description() const;
};

/// Japan Post's postal codes: every code with its towns, read from the compact file of data/.
class PostalDictionary {
public:
    /// Reads the file's text; on a fault, nothing and the reason in `error`.
    static std::optional<PostalDictionary> fromTsv(QByteArray tsv, QString* error);
    /// The dictionary compiled into the program, read on the first call and not before (some
    /// 80 ms of processor time); safe to call from any thread, so a window can read it in the
    /// background after its first paint.
    static const PostalDictionary& builtIn();

    /// The towns of a code, in Japan Post's order; none for an unknown code.
    QList<PostalEntry> entriesOf(quint32 code) const;
    /// The same for a code as typed (see parsePostalCode); none when it is no postal code.
    QList<PostalEntry> entriesOf(QStringView code) const;

    /// The rows, sorted by code, and the cities (prefecture and city) they lie in.
    qsizetype rowCount() const { return qsizetype(rows_.size()); }
    qsizetype placeCount() const { return qsizetype(places_.size()); }
    quint32 codeAt(qsizetype row) const { return rows_[std::size_t(row)].code; }
    int placeAt(qsizetype row) const { return rows_[std::size_t(row)].place; }
    QStringView prefectureOf(int place) const;
    QStringView cityOf(int place) const;
    QStringView townAt(qsizetype row) const { return field(row, kTown); }
    QStringView noteAt(qsizetype row) const { return field(row, kNote); }
    QStringView buildingAt(qsizetype row) const { return field(row, kBuilding); }
    QStringView businessAt(qsizetype row) const { return field(row, kBusiness); }
    QStringView streetAt(qsizetype row) const { return field(row, kStreet); }
    PostalEntry entryAt(qsizetype row) const;
    /// True when an earlier row of the same code names the same city, town and street (the
    /// same town again with another note): an address list shows it once.
    bool repeatsTownOfItsCode(qsizetype row) const { return repeatsTown_[std::size_t(row)]; }
    /// The rows of a code: [first, last).
    std::pair<qsizetype, qsizetype> rowsOf(quint32 code) const;

private:
    enum Field { kTown, kNote, kBuilding, kBusiness, kStreet, kFieldCount };
    struct Span {
        quint32 offset = 0;
        quint16 length = 0;
    };
    struct Place {
        Span prefecture;
        Span city;
    };
    // The fields of a row follow one another in the text, a tab apart.
    struct Row {
        quint32 code = 0;
        quint32 townOffset = 0;
        quint16 lengths[kFieldCount] = {};
        quint16 place = 0;
    };

    PostalDictionary() = default;
    QStringView span(Span s) const { return QStringView(text_).sliced(s.offset, s.length); }
    QStringView field(qsizetype row, Field which) const;
    bool sameTown(qsizetype a, qsizetype b) const;
    void markRepeatedTowns();

    QString text_;
    std::vector<Row> rows_;
    std::vector<quint32> codes_;  // the rows' codes, for the binary search
    std::vector<Place> places_;
    std::vector<bool> repeatsTown_;  // worked out once, so that a lookup needs no table of its own
};

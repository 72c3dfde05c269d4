#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>
#include <limits>
#include <optional>
#include <vector>

#include "postal/postal_dictionary.h"
#include "postal/town_note.h"

/// What an address names, read against the dictionary: its city (or cities, when the name is
/// not unique and no prefecture tells them apart) and the rows of its town.
struct AddressMatch {
    struct Candidate {
        qsizetype row = 0;
        NoteFit fit = NoteFit::Generic;
    };
    QString folded;               ///< the address in the compared form (foldAddress)
    QList<int> places;            ///< the cities found; none when no city was found
    qsizetype cityEnd = 0;        ///< where the city ends in `folded`
    bool townFound = false;       ///< a town of the cities was found after the city
    QList<Candidate> candidates;  ///< rows of that town, or the cities' own rows without a town
};

/// The dictionary's cities and towns by name, for reading addresses: longest match of
/// prefecture + city + town, where the prefecture and a 郡 may be left out and Kyoto's street
/// directions may stand between city and town.
class AddressIndex {
public:
    explicit AddressIndex(const PostalDictionary& dictionary);
    /// The index of the built-in dictionary, made on the first call (some 100 ms of processor
    /// time besides reading the dictionary); safe to call from any thread.
    static const AddressIndex& builtIn();

    const PostalDictionary& dictionary() const { return dictionary_; }
    AddressMatch match(QStringView address) const;

private:
    QList<int> citiesAt(const QString& folded, qsizetype& pos) const;
    // A high-rise building of a town: its folded name and the floors that have codes.
    struct Building {
        QString name;
        QSet<int> floorsWithCodes;
    };
    // A row's building and floor (kNoFloor: the row of 地階・階層不明).
    static constexpr int kNoFloor = std::numeric_limits<int>::min();
    struct RowBuilding {
        int building = -1;
        int floor = kNoFloor;
    };
    // What the address's part after the town says of one building: named, and on which floor.
    struct BuildingInAddress {
        bool named = false;
        std::optional<int> floor;
    };

    void indexBuilding(qsizetype row, int place, QStringView town, QHash<QString, int>& numbers);
    void classify(AddressMatch& match, qsizetype townEnd) const;
    NoteFit buildingFit(RowBuilding row, const BuildingInAddress& address) const;

    const PostalDictionary& dictionary_;
    std::vector<std::pair<QString, int>> prefectures_;  // folded name, prefecture number
    std::vector<int> prefectureOfPlace_;
    QHash<QString, QList<int>> cities_;       // folded city name (also without its 郡) → places
    QHash<QString, QList<qsizetype>> towns_;  // place (one QChar) + folded town → rows
    QHash<int, QList<qsizetype>> cityRows_;   // place → rows without a town
    std::vector<Building> buildings_;
    std::vector<RowBuilding> rowBuildings_;  // by row
    qsizetype longestCity_ = 0;
    qsizetype longestTown_ = 0;
};

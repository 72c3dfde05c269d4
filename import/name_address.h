#pragma once

#include <QString>
#include <QStringView>
#include <array>

#include "import/work_lines.h"

/// The 47 prefectures, north to south.
extern const std::array<QStringView, 47> PrefectureList;

/// The words that mark a line as an address: the digit characters, administrative units,
/// floors, post offices, building and school words.
extern const std::array<QStringView, 57> AddressWords;

/// True when text is exactly one of the 47 prefecture names.
bool IsPrefecture(QStringView text);

/// The number of address words in text, each word counted on its own (中学校 scores 2).
qsizetype AddressScore(QStringView text);

struct NameAddress {
    QString pref;
    QString addr1;
    QString addr2;
    QString name;
};

/// Sorts the non-empty lines: a prefecture name alone, address lines (an address word and at
/// least seven code units) and the name (anything else). The first line of each kind wins; the
/// first two address lines are kept in order, every further line is dropped.
NameAddress NameAddrPass(const WorkLines& lines);

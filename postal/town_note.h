#pragma once

#include <QStringList>
#include <QStringView>

/// How a row of a town fits an address of that town, after what the row's note says.
enum class NoteFit {
    Specific,  ///< the note names this part of the town (its 丁目, its street, its 字)
    Generic,   ///< no note, or one that neither names nor rules out the address
    Excluded,  ///< the note rules the address out (another 丁目)
};

/// The 丁目 and 番 an address gives right after its town: "5丁目3", "5-3-1", "5".
struct ChomeBan {
    int chome = -1;  ///< -1: none given
    int ban = -1;
};

/// Reads the numbers at the start of a folded address's part after the town.
ChomeBan readChomeBan(QStringView foldedTail);

/// How a row with this folded note fits an address: `tail` is the folded address after the
/// town, `address` the whole folded address. Floors of buildings and "次のビルを除く" are the
/// address index's to judge (they depend on the town's other rows); here they are Generic.
NoteFit noteFit(QStringView foldedNote, QStringView tail, QStringView address);

/// The note's items: split at the "、" that stand outside 「」.
QStringList noteItems(QStringView foldedNote);

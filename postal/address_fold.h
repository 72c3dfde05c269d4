#pragma once

#include <QString>
#include <QStringView>

/// The form in which an address and the dictionary's names are compared: blanks dropped,
/// half-width forms (ASCII, letters upper-cased; katakana full-width), kanji numerals as digits
/// (二十三 → 23), the variants people write for one name made one (ケ ヶ ヵ が ガ → ケ, の 之 → ノ,
/// ッ → ツ, a few old kanji forms such as 澤 → 沢), every dash after a digit "-", 〜 "~", and
/// Kyoto's street directions in one spelling (上ル 上がる → 上る, 東入ル 東入る → 東入, 通り → 通).
QString foldAddress(QStringView text);

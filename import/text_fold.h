#pragma once

#include <QString>
#include <QStringView>

/// Folds a text to half-width forms, character by character: full-width ASCII, the ideographic
/// space, the full-width parentheses ｟｠ and signs ￠ to ￦, the Japanese punctuation 。「」、・
/// and the katakana that have a half-width form (voiced and semi-voiced ones become two characters,
/// ー becomes ｰ). Every other character passes unchanged; folding a folded text changes nothing.
/// The result is never cut, however long the text.
QString ZenToHan(QStringView text);

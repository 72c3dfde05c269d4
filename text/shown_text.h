#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// The most characters of an outside value a message quotes.
inline constexpr qsizetype kQuotedLength = 60;
/// The most values of a list a message names.
inline constexpr qsizetype kQuotedValues = 20;

/// text with its control characters (C0, DEL and C1) and the bidirectional embeddings,
/// overrides and isolates written as escapes ("\x1b", "\u202e"): a terminal or a message box
/// shows them instead of acting on them. Line breaks stay when keepLineBreaks is set.
QString escapedControls(QStringView text, bool keepLineBreaks);

/// An outside value (a cell, a header, a line of a file) as a message quotes it: cut to
/// kQuotedLength characters with "…" after them, its control characters escaped.
QString quotedValue(QStringView value);

/// Outside values as a message lists them: each quoted, each wrapped in open and close, joined
/// by separator, at most kQuotedValues of them and then "ほか N 件".
QString quotedValues(const QStringList& values, QStringView open, QStringView close,
                     QStringView separator);

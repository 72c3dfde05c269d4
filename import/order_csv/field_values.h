#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/// A field's text as it goes into the order, and what the operator should check about it
/// (empty when nothing).
struct CheckedText {
    QString text;
    QString note;
};

/// A cell without the marks a spreadsheet puts around a value to keep it as text: a leading
/// apostrophe ('028-8363) or the formula form ="028-8363".
QString withoutTextMark(const QString& cell);

/// A postal code from one column or its two halves, half-width and written NNN-NNNN. A code
/// that a spreadsheet stored as a number and so lost its leading zeros (six digits, or halves
/// shorter than 3 and 4 digits) gets them back, with a note; a code that is no 7 digits stays
/// as it is, with a note.
CheckedText postalCodeText(const QStringList& parts);

/// A telephone number from one column or its parts (joined with "-"), half-width, hyphen
/// look-alikes as "-", "+81" as the leading 0. A number of 9 or 10 digits without a leading 0,
/// or a first part without it, lost the 0 in a spreadsheet: it gets it back, with a note.
CheckedText telephoneText(const QStringList& parts);

/// An amount or quantity cell as a value text (an optional "-", digits, at most one "."):
/// half-width, without currency signs, "円", blanks and thousands separators. An empty cell
/// gives an empty text; a cell that is no number gives nothing.
std::optional<QString> valueText(const QString& cell);

/// The tax rate in percent a rate cell names: "10", "8", "10%", "８％", "0.08", "標準" or "軽減"
/// (a word starting so), blanks and width not mattering; nothing for another text.
std::optional<int> taxRateText(const QString& cell);

/// Whether a reduced-rate flag cell marks its row: "○", "1", "true", "対象", "軽減", "8"... do;
/// an empty cell, "0", "false", "×", "対象外", "-" do not.
bool reducedRateFlag(const QString& cell);

/// The day a date cell starts with ("2024/01/15 10:23", "2024-01-15T10:23:45+09:00",
/// "2024年1月15日") as "yyyy-MM-dd"; empty when it starts with no valid day.
QString orderDateText(const QString& cell);

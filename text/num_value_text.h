#pragma once

#include <QString>

/// The settings of a numeric field that shape its value text and its display text.
struct NumFormat {
    int integerLength = 9;      ///< most digits before the point; the sign is not counted
    int decimalLength = 3;      ///< most digits after the point; 0 forbids the point
    bool decimalFixed = false;  ///< the display always shows decimalLength decimals
    bool minus = true;          ///< a leading "-" is allowed
    bool comma = true;          ///< the display groups integer digits by three
    QString leftMark;           ///< put before the display of a non-empty value
    QString rightMark;          ///< put after the display of a non-empty value
};

/// The display text of a value text: grouped digits, fixed decimals, marks.
QString MakeValText(const QString& valueText, const NumFormat& format);

/// Cleans any text into a value text within the length limits: full-width digits, minus and
/// point are folded, commas dropped, and everything from the first unusable character on is cut.
QString FilterText(const QString& text, const NumFormat& format);

/// True when cleaning the text would cut digits off the number it begins with because of the
/// lengths: more integer digits than integerLength, or more decimals than decimalLength (any
/// decimal at all when that is 0). Text after the number (letters, a second point, a sign that
/// is not first) does not count.
bool ExceedsLengths(const QString& text, const NumFormat& format);

/// The character an input method composed, as the field takes it: full-width digits, minus and
/// full stop become their ASCII forms; every other character passes unchanged.
QChar FoldComposedChar(QChar c);

/// Removes superfluous leading zeros ('007' to '7', '.5' to '0.5', '-0' stays).
QString TrimZero(const QString& valueText);

#pragma once

#include <QStringList>
#include <QStringView>
#include <functional>

/// How the wrapping box measures: the drawn width of a one-line text, and the width a row may
/// take. Both in the same unit (pixels for the real box).
struct WrapMeasure {
    std::function<qreal(QStringView)> textWidth;
    qreal rowWidth = 0;
};

/// The most rows of the wrapping box that are read back.
inline constexpr qsizetype kWrapBoxRows = 16;

/// Breaks each line into the rows of the wrapping box and reads the first 16 rows back, each
/// without the characters up to U+0020 at either end, leaving out the empty ones. A row breaks
/// only where the line would overflow: after the last blank that fits, or in a run without
/// blanks after the last character that fits. Blanks at the end of a row take no room, a row
/// holds at least one character, and a character (surrogate pair, base with its marks) is never
/// cut in two.
QStringList WrapLines(const QStringList& lines, const WrapMeasure& measure);

#pragma once

#include <QString>

/// Removes the characters up to U+0020 (blanks and control characters) from both ends.
/// Unlike QString::trimmed, the ideographic space U+3000 stays.
QString trimBlanks(const QString& text);

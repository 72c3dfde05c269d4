#pragma once

#include <QStringView>

/// The text without the characters up to U+0020 (blanks and control characters) at either end.
/// Unlike QString::trimmed, the ideographic space U+3000 stays.
QStringView trimSpaceAndControls(QStringView text);

#pragma once

#include <QString>
#include <QStringView>

/// The text without the characters up to U+0020 at its start.
QString TrimLeftSpaceAndControls(QStringView text);

/// Trims the characters up to U+0020 from both ends, then blanks (U+0020) and ideographic
/// spaces (U+3000) from both ends; a tab behind an ideographic space stops the second step.
QString TrimBlanks(QStringView text);

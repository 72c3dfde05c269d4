#pragma once

#include <QString>

/// Longest first address line, in UTF-16 code units, that fits the envelope without a warning.
inline constexpr qsizetype kAddressLineWarnLength = 40;

/// The warning for a first address line: empty when it fits, else the advice to split it.
QString addressWarning(const QString& addressLine1);

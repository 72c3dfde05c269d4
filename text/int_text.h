#pragma once

#include <QString>
#include <QStringView>
#include <optional>

/// Reads a decimal 32-bit integer (optional sign, blanks around it allowed).
/// Throws ConvertError naming the text when it is not one.
int parseIntOrThrow(const QString& text);

/// Reads exactly an optional "+" or "-" and ASCII digits as a 32-bit integer; nothing when the
/// text is anything else or the value does not fit.
std::optional<int> parseDecimalInt(QStringView text);

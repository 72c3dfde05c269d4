#pragma once

#include <QString>

/// Reads a decimal 32-bit integer (optional sign, blanks around it allowed).
/// Throws ConvertError naming the text when it is not one.
int parseIntOrThrow(const QString& text);

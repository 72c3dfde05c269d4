#pragma once

#include <QString>

/// The registered print offsets are whole dots of 1/1200 inch on every printer.
inline constexpr int kOffsetDotsPerInch = 1200;

/// The unit of the offsets as the operator reads it.
QString offsetUnitText();

/// An offset's value text in millimetres, two decimals, as the operator reads it ("0.64 mm",
/// "-0.32 mm"). A text that is no number counts as 0, as an empty offset prints.
QString offsetInMillimetres(const QString& valueText);

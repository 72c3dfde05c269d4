#pragma once

#include <QStringView>
#include <cstdint>

/// The value of a decimal integer text: an optional "+" or "-", then ASCII digits, nothing else.
/// Any other text, the empty one and one beyond the 32-bit range among them, gives 0.
std::int32_t StrToIntOrZero(QStringView text);

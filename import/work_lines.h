#pragma once

#include <QString>
#include <array>

/// The seven lines of the pasted text that take part in a transfer, W1 to W7 at index 0 to 6.
/// An empty text is an empty line.
inline constexpr qsizetype kWorkLineCount = 7;
using WorkLines = std::array<QString, kWorkLineCount>;

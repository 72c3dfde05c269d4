#pragma once

#include <QString>

#include "text/destination.h"

/// The file of a sender tab: "my0.txt" for the first tab to "my9.txt" for the tenth.
QString senderFileName(int tab);

/// Reads a sender file: five lines in code page 932 (postal code, two address lines, name,
/// telephone); missing lines give empty texts, lines after the fifth are ignored. Raises an
/// AppError naming the file when it is missing or cannot be read.
Destination readSenderFile(const QString& path);

/// Writes the five texts as five CR LF lines in code page 932 (writeFileSafely: replaced at
/// once, or written in place in a folder that takes no new file). On failure the earlier file
/// stays whole and an AppError "<path> に書き込めません" is raised.
void writeSenderFile(const QString& path, const Destination& sender);

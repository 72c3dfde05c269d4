#pragma once

#include <QByteArray>
#include <optional>

/// Sets Qt up for a command-line program, before its application object exists: no screen is
/// needed (measuring and drawing text need fonts, not a display), and only Qt's errors reach
/// standard error, so that standard output carries the program's own results alone. Also
/// useUtf8Streams.
void prepareCommandLineQt();

/// The standard streams carry UTF-8 text with LF line ends on every system, as the programs
/// write it (on Windows the console is switched to UTF-8 and the streams to binary).
void useUtf8Streams();

/// Everything on standard input up to its end; none when it cannot be read. Read with the C
/// library's own calls: Qt's file on a Windows pipe fails at its end.
std::optional<QByteArray> readStandardInput();

#pragma once

/// Sets Qt up for a command-line program, before its application object exists: no screen is
/// needed (measuring and drawing text need fonts, not a display), and only Qt's errors reach
/// standard error, so that standard output carries the program's own results alone.
void prepareCommandLineQt();

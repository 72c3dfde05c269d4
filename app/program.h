#pragma once

class QApplication;

/// Runs the program in the given application object: takes the folder of its files from the
/// command line (--folder DIR, --user-folder, or else the current folder), refuses a second
/// instance (asking the running one to come to the front), otherwise shows the main window until
/// it closes. Returns the exit code: 2 when the command line or its folder is unusable (said in a
/// message box and on standard error), otherwise 0.
int runProgram(QApplication& application);

#pragma once

class QApplication;

/// Runs the program in the given application object: refuses a second instance (asking the
/// running one to come to the front), otherwise shows the main window until it closes.
/// Returns the exit code, which is 0 in every case.
int runProgram(QApplication& application);

#pragma once

/// Runs the tests of a test program in a real QApplication on the platform QT_QPA_PLATFORM
/// names (offscreen unless set), set up as in the program (Japanese texts and fonts, the keyboard
/// back after modals), so widgets behave and measure as in the program, in an empty working folder
/// of its own.
int runQtTests(int argc, char* argv[]);

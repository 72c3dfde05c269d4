#pragma once

class QApplication;

/// When a modal window (a question box, a dialog) closes, the window it was opened over becomes
/// the active window again and gets the keyboard back, as on the operator's desktop, also where
/// no window manager does so: the operator goes on typing where the program put the focus.
void returnKeyboardAfterModals(QApplication& application);

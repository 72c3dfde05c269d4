#pragma once

#include <QtGlobal>

class QWindow;

// Bringing a running instance's window to the front when a second start asks. Windows lets a
// process take the foreground only when the one in front allows it: the second start, which the
// operator just started, allows the first, which then makes its window the foreground window.
// Linux's window managers have no such rule. One implementation a system (foreground_windows.cpp,
// foreground_system.cpp).

/// Lets the process processId bring its window to the front.
void allowForegroundOf(qint64 processId);

/// Makes the shown window the foreground window, after Qt raised and activated it.
void takeForeground(QWindow& window);

#pragma once

#include <QWidget>
#include <functional>

/// Runs handler each time the focus enters widget: from another control, by the program or by
/// the operator, also when the focus was given while the window was inactive (behind a message
/// box) and arrives as the window becomes active again. Coming back to the window, or out of a
/// popup, to the field that had the focus before enters nothing. The Enter handlers of a window.
void onFocusEntry(QWidget* widget, std::function<void()> handler);

#pragma once

#include <QWidget>
#include <functional>

/// Runs handler each time the focus moves into widget from another control of its window (not
/// when the window itself becomes active again): the Enter handlers of the window.
void onFocusEntry(QWidget* widget, std::function<void()> handler);

#pragma once

#include <QWidget>
#include <functional>

/// Runs handler each time widget gets the keyboard focus: the Enter handlers of the window.
void onFocusEntry(QWidget* widget, std::function<void()> handler);

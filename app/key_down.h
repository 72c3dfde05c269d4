#pragma once

#include <QWidget>
#include <functional>

/// Runs handler with the key of every key press that reaches widget, before the widget sees it;
/// a handler returning true consumes the key. The key handlers of the windows.
void onKeyDown(QWidget* widget, std::function<bool(int key)> handler);

#include "app/foreground.h"

#include <windows.h>

#include <QWindow>

void allowForegroundOf(qint64 processId) {
    // An unknown holder: any process may then take it, for this once.
    AllowSetForegroundWindow(processId > 0 ? static_cast<DWORD>(processId) : ASFW_ANY);
}

void takeForeground(QWindow& window) {
    SetForegroundWindow(reinterpret_cast<HWND>(window.winId()));
}

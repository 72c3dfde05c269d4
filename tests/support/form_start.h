#pragma once

#include <QTest>

#include "app/form_main.h"

/// Shows the main window, makes it the active window and waits until its start is complete:
/// the printer of the stored paper kind becomes current just after the first paint.
inline bool showStarted(TForm_Main& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form) &&
           QTest::qWaitFor([&form] { return !form.printerPending(); });
}

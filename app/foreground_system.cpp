#include "app/foreground.h"

// The window manager decides on raising and activating: Qt's requests are all there is.
void allowForegroundOf(qint64) {}

void takeForeground(QWindow&) {}

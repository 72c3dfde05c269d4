#pragma once

#include <QString>

class QWidget;

/// Gives widget its own font at a size in pixels, as the window was designed: bold or not, and
/// another face where one is named; the rest of the font stays the one it had.
void setPixelFont(QWidget* widget, int pixels, bool bold = false, const QString& face = {});

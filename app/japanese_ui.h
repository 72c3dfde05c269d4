#pragma once

#include <QFont>

class QApplication;

/// The one face of every window and dialog of the program: the proportional Japanese Gothic the
/// windows were drawn in ("ＭＳ Ｐゴシック", which installFontSubstitutions maps to an installed
/// face), at the size of Qt's own dialogs (9 points, 12 pixels on a 96 dpi screen).
QFont uiFont();

/// The same face at a size in pixels, for the windows whose texts have a designed size.
QFont uiFontOfPixels(int pixelSize);

/// Makes everything the operator sees Japanese, once, before the first window: Qt's Japanese
/// texts with the program's supplement, the font substitutions, and uiFont as the application's
/// font, so that message boxes, the file dialog and the printer setup dialog draw in it too.
void installJapaneseUi(QApplication& application);

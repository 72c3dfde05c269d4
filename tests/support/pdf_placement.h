#pragma once

#include <QFont>
#include <QString>

#include "print/page_canvas.h"

class QPaintDevice;

/// The font a painter canvas draws a text in, its size taken at fontDpi.
QFont canvasFont(const CanvasFont& font, int fontDpi);

/// How far below the top of its text cell poppler puts the top of a word drawn in font on
/// device. poppler takes the word's top as its baseline less the ascent of the font of its first
/// glyph, while the cell starts at the baseline less the ascent of the font asked for: the two
/// differ where the first glyph comes from a fallback font ("〒" in a Latin face).
double popplerTopBelowCell(const QFont& font, const QString& text, QPaintDevice* device);

#pragma once

#include <QString>

class PageCanvas;

/// The narrowest a layout text is condensed to, in thousandths of its own width.
inline constexpr int kNarrowestTextPerMille = 500;

/// Draws text with its cell's top-left corner at (x, y) in the canvas's font, condensed
/// horizontally only as far as it must be to end by right (in dots), and never below half its
/// width; a text that ends by right is drawn exactly as TextOut draws it. Returns false when even
/// at half its width the text passes right. A canvas that cannot measure gets the text at its
/// full width.
bool drawTextEndingBy(PageCanvas& canvas, int x, int y, const QString& text, int right);

#pragma once

#include <QColor>
#include <QString>

enum class FontStyle { Regular, Bold };

/// The font of a page canvas: face, size in points, colour and style.
struct CanvasFont {
    QString Name;
    int Size = 10;
    QColor Color = Qt::black;
    FontStyle Style = FontStyle::Regular;

    bool operator==(const CanvasFont&) const = default;
};

/// The drawing surface of a printed page, in device dots from the top-left corner of the
/// printable area, x to the right and y downward. Font and background colour are properties of
/// the canvas: they stay as set until changed, from one text and one job to the next.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    CanvasFont& Font() { return font_; }
    const CanvasFont& Font() const { return font_; }
    /// The colour filled behind every following text.
    QColor BrushColor() const { return brushColor_; }
    void setBrushColor(const QColor& color) { brushColor_ = color; }

    /// Draws text on one line with the top-left corner of its text cell at (x, y), the cell
    /// filled opaquely with the brush colour; no wrapping, clipping or shrinking. The drawing
    /// position moves to the right end of the cell's top edge.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    /// Moves the drawing position.
    virtual void MoveTo(int x, int y) = 0;
    /// Draws a solid black line one dot wide from the drawing position to (x, y), which becomes
    /// the drawing position.
    virtual void LineTo(int x, int y) = 0;
    /// Ends the current page and begins the next one.
    virtual void Newpage() = 0;

private:
    CanvasFont font_;
    QColor brushColor_ = Qt::white;
};

#pragma once

#include <QColor>
#include <QString>
#include <optional>

enum class FontStyle { Regular, Bold };

/// The font of a page canvas: face, size in points, colour and style.
struct CanvasFont {
    QString Name;
    int Size = 10;
    QColor Color = Qt::black;
    FontStyle Style = FontStyle::Regular;
    /// The width the glyphs are drawn at, in thousandths of their own: below 1000 a text is
    /// condensed horizontally from its start, its height unchanged.
    int WidthPerMille = 1000;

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

    /// The width in dots text takes in font at the font's full width (whatever its
    /// WidthPerMille); none where the canvas cannot measure.
    virtual std::optional<double> TextWidth(const CanvasFont& /*font*/,
                                            const QString& /*text*/) const {
        return std::nullopt;
    }
    /// The right edge of the page in dots: the width of the printable area the origin is the
    /// corner of; none where the canvas does not know its page.
    virtual std::optional<int> PageRight() const { return std::nullopt; }

    /// Draws text on one line with the top-left corner of its text cell at (x, y), the cell
    /// filled opaquely with the brush colour; no wrapping or clipping, only the condensing the
    /// font's WidthPerMille asks for. The drawing position moves to the right end of the
    /// cell's top edge.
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

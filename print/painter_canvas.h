#pragma once

#include <QPoint>
#include <functional>

#include "print/page_canvas.h"

class QFont;
class QPaintDevice;
class QPainter;

/// A page canvas that draws with a QPainter: on a printer, a PDF or an image alike.
class PainterCanvas final : public PageCanvas {
public:
    /// newPage is what Newpage does on the device (the printer's page break).
    explicit PainterCanvas(std::function<void()> newPage);

    /// Draws on painter from now on. Font sizes become dots at fontDpiY, the device's own
    /// resolution, whatever scaling the layouts apply to positions.
    void attach(QPainter* painter, int fontDpiY);
    /// Stops drawing; the font and brush settings stay for the next attach.
    void detach();
    /// Measures texts and the page on device, with font sizes as attach makes them, while
    /// nothing is drawn (a job kept to be drawn later); attach and detach end it.
    void measureOn(const QPaintDevice* device, int fontDpiY);

    /// Draws for a picture that is shown at a smaller scale (the preview) as the page prints:
    /// a bold that the face lacks, which the PDF the printers receive draws twice, half the
    /// face's line thickness apart, is drawn so by the canvas itself (a picture shown scaled
    /// would show it regular), and a line stays at least a pixel wide, as a printer's dot.
    void setForScaledReplay(bool on) { forScaledReplay_ = on; }

    /// The em height in dots of a font of the given size in points, rounded to nearest.
    static int emHeight(int points, int dpi);

    std::optional<double> TextWidth(const CanvasFont& font, const QString& text) const override;
    std::optional<int> PageRight() const override;
    void TextOut(int x, int y, const QString& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Newpage() override;

private:
    QPainter& painter() const;
    QFont deviceFont(const CanvasFont& font) const;

    std::function<void()> newPage_;
    QPainter* painter_ = nullptr;
    const QPaintDevice* device_ = nullptr;
    int fontDpiY_ = 0;
    bool forScaledReplay_ = false;
    QPoint position_;
};

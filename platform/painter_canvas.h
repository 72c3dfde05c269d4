#pragma once

#include <QPoint>
#include <functional>

#include "platform/page_canvas.h"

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

    /// Draws for a picture that is shown at a smaller scale (the preview) as the page prints:
    /// a bold that the face lacks, which the PDF the printers receive draws twice, half the
    /// face's line thickness apart, is drawn so by the canvas itself (a picture shown scaled
    /// would show it regular), and a line stays at least a pixel wide, as a printer's dot.
    void setForScaledReplay(bool on) { forScaledReplay_ = on; }

    /// The em height in dots of a font of the given size in points, rounded to nearest.
    static int emHeight(int points, int dpi);

    void TextOut(int x, int y, const QString& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Newpage() override;

private:
    QPainter& painter() const;

    std::function<void()> newPage_;
    QPainter* painter_ = nullptr;
    int fontDpiY_ = 0;
    bool forScaledReplay_ = false;
    QPoint position_;
};

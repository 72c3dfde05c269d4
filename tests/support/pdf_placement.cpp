#include "tests/support/pdf_placement.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <limits>

#include "print/painter_canvas.h"

QFont canvasFont(const CanvasFont& font, int fontDpi) {
    QFont result(font.Name);
    // Qt ignores a pixel size of 0 or less, hence the floor of 1.
    result.setPixelSize(std::max(1, PainterCanvas::emHeight(font.Size, fontDpi)));
    result.setBold(font.Style == FontStyle::Bold);
    result.setKerning(false);
    return result;
}

double popplerTopBelowCell(const QFont& font, const QString& text, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    double firstX = std::numeric_limits<double>::max();
    double firstAscent = 0;
    // The run with the smallest x holds the first glyph, whatever order the runs come in.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!run.positions().isEmpty() && run.positions().front().x() < firstX) {
            firstX = run.positions().front().x();
            firstAscent = run.rawFont().ascent();
        }
    }
    return QFontMetrics(font, device).ascent() - firstAscent;
}

#include "platform/painter_canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/pack_printer_errors.h"

using namespace Qt::Literals::StringLiterals;

PainterCanvas::PainterCanvas(std::function<void()> newPage) : newPage_(std::move(newPage)) {}

void PainterCanvas::attach(QPainter* painter, int fontDpiY) {
    painter_ = painter;
    fontDpiY_ = fontDpiY;
    position_ = {};
}

void PainterCanvas::detach() {
    painter_ = nullptr;
}

int PainterCanvas::emHeight(int points, int dpi) {
    const qint64 product = static_cast<qint64>(points) * dpi;
    const qint64 magnitude = (std::abs(product) * 2 + 72) / 144;
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

namespace {

// The second pass of the glyphs of text whose face has no bold form of its own, as Qt's PDF
// engine draws a bold it has to make up.
void drawSyntheticBold(QPainter& device, const QFont& font, QPointF baseline, const QString& text) {
    QTextLayout layout(text, font, device.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return;
    }
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        if (QFontDatabase::weight(face.familyName(), face.styleName()) >= QFont::DemiBold) {
            continue;
        }
        const QPointF offset(0.5 * face.lineThickness(), -line.ascent());
        device.drawGlyphRun(baseline + offset, run);
    }
}

}  // namespace

QPainter& PainterCanvas::painter() const {
    if (painter_ == nullptr) {
        throw EPackPrinter(u"印刷ジョブが開かれていません"_s);
    }
    return *painter_;
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    QPainter& device = painter();
    QFont font(Font().Name);
    font.setPixelSize(std::max(1, emHeight(Font().Size, fontDpiY_)));
    font.setBold(Font().Style == FontStyle::Bold);
    // Glyphs stand at their own advances, as a plain text output on a printer does.
    font.setKerning(false);
    const QFontMetrics metrics(font, device.device());
    const int width = metrics.horizontalAdvance(text);

    device.fillRect(QRect(x, y, width, metrics.height()), BrushColor());
    device.setFont(font);
    device.setPen(Font().Color);
    device.drawText(QPoint(x, y + metrics.ascent()), text);
    if (forScaledReplay_ && font.bold()) {
        drawSyntheticBold(device, font, QPointF(x, y + metrics.ascent()), text);
    }
    position_ = QPoint(x + width, y);
}

void PainterCanvas::MoveTo(int x, int y) {
    painter();  // like every drawing operation, only on an open page
    position_ = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y) {
    QPainter& device = painter();
    // A one-dot pen covers the dots from the start up to the end point, not beyond: a flat cap
    // along the line, and half a dot across it so the stroke fills whole dots.
    const QPoint to(x, y);
    const bool horizontal = std::abs(to.x() - position_.x()) >= std::abs(to.y() - position_.y());
    const QPointF across = horizontal ? QPointF(0, 0.5) : QPointF(0.5, 0);
    // Width 0 is Qt's one-pixel line at any scale.
    device.setPen(QPen(Qt::black, forScaledReplay_ ? 0 : 1, Qt::SolidLine, Qt::FlatCap));
    device.drawLine(QPointF(position_) + across, QPointF(to) + across);
    position_ = to;
}

void PainterCanvas::Newpage() {
    painter();  // only on an open page
    newPage_();
}

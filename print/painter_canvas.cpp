#include "print/painter_canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "print/pack_printer_errors.h"

using namespace Qt::Literals::StringLiterals;

PainterCanvas::PainterCanvas(std::function<void()> newPage) : newPage_(std::move(newPage)) {}

void PainterCanvas::attach(QPainter* painter, int fontDpiY) {
    painter_ = painter;
    device_ = painter->device();
    fontDpiY_ = fontDpiY;
    position_ = {};
}

void PainterCanvas::detach() {
    painter_ = nullptr;
    device_ = nullptr;
}

void PainterCanvas::measureOn(const QPaintDevice* device, int fontDpiY) {
    painter_ = nullptr;
    device_ = device;
    fontDpiY_ = fontDpiY;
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

QFont PainterCanvas::deviceFont(const CanvasFont& font) const {
    QFont face(font.Name);
    face.setPixelSize(std::max(1, emHeight(font.Size, fontDpiY_)));
    face.setBold(font.Style == FontStyle::Bold);
    // Glyphs stand at their own advances, as a plain text output on a printer does.
    face.setKerning(false);
    return face;
}

std::optional<double> PainterCanvas::TextWidth(const CanvasFont& font, const QString& text) const {
    if (device_ == nullptr) {
        return std::nullopt;
    }
    return QFontMetricsF(deviceFont(font), device_).horizontalAdvance(text);
}

std::optional<int> PainterCanvas::PageRight() const {
    if (device_ == nullptr) {
        return std::nullopt;
    }
    // A PDF's page is whole points wide, which may end a fraction of a point before the
    // paper's own width in dots.
    int right = device_->width();
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device_)) {
        const int points = paged->pageLayout().paintRectPoints().width();
        right =
            std::min(right, static_cast<int>(std::floor(points * device_->logicalDpiX() / 72.0)));
    }
    return right;
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    QPainter& device = painter();
    const QFont font = deviceFont(Font());
    const QFontMetrics metrics(font, device.device());
    const int fullWidth = metrics.horizontalAdvance(text);
    const int widthPerMille = std::clamp(Font().WidthPerMille, 1, 1000);
    const int width = widthPerMille == 1000
                          ? fullWidth
                          : static_cast<int>(std::ceil(fullWidth * widthPerMille / 1000.0));

    device.fillRect(QRect(x, y, width, metrics.height()), BrushColor());
    device.setFont(font);
    device.setPen(Font().Color);
    QPoint baseline(x, y + metrics.ascent());
    if (widthPerMille != 1000) {
        // Condensed from the text's own start, so that it begins where the layout puts it.
        device.save();
        device.translate(baseline);
        device.scale(widthPerMille / 1000.0, 1.0);
        baseline = {};
    }
    device.drawText(baseline, text);
    if (forScaledReplay_ && font.bold()) {
        drawSyntheticBold(device, font, baseline, text);
    }
    if (widthPerMille != 1000) {
        device.restore();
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

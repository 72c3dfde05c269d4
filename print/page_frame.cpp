#include "print/page_frame.h"

#include <algorithm>
#include <limits>

#include "print/page_canvas.h"
#include "text/amount.h"
#include "text/int_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

int readOffset(const QString& text) {
    return text.isEmpty() ? 0 : parseIntOrThrow(text);
}

// Whatever lies that far off the page is lost anyway; it must not wrap around onto it.
int addClamped(int a, int b) {
    return static_cast<int>(std::clamp<qint64>(static_cast<qint64>(a) + b,
                                               std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

}  // namespace

QString minchoFace() {
    return u"ＭＳ Ｐ明朝"_s;
}

QString lucidaFace() {
    return u"Lucida Sans Unicode"_s;
}

QString tahomaFace() {
    return u"Tahoma"_s;
}

QString faceName(LayoutFace face) {
    switch (face) {
        case LayoutFace::Lucida:
            return lucidaFace();
        case LayoutFace::Tahoma:
            return tahomaFace();
        case LayoutFace::Mincho:
            break;
    }
    return minchoFace();
}

int effectiveResolution(int dpi, int scale) {
    return scale == 0 ? dpi : static_cast<int>(static_cast<qint64>(dpi) * 100 / scale);
}

PrinterDpi effectiveResolution(PrinterDpi dpi, int scale) {
    return {effectiveResolution(dpi.x, scale), effectiveResolution(dpi.y, scale)};
}

qint64 dotsPerLayoutUnit(int resolution) {
    return static_cast<qint64>(
        divideHalfEven(WideAmount(resolution) * Amount::kOne, kLayoutUnitsPerInch));
}

QPoint PageFrame::toDots(int x, int y) const {
    // At 3.75 dots per unit, x = 2 gives 7.5, rounded to 8; a left offset of -3 then makes it 5.
    return {addClamped(RoundHalfAway({x * sxTenThousandths}), left),
            addClamped(RoundHalfAway({y * syTenThousandths}), top)};
}

PageFrame readPageFrame(const FrameSettings& settings) {
    PageFrame frame;
    frame.sxTenThousandths = dotsPerLayoutUnit(settings.resolution.x);
    frame.syTenThousandths = dotsPerLayoutUnit(settings.resolution.y);
    frame.top = readOffset(settings.marginTop);
    frame.left = readOffset(settings.marginLeft);
    return frame;
}

void setSlipPageFont(PageCanvas& canvas) {
    canvas.Font().Name = minchoFace();
    canvas.Font().Size = 11;
    canvas.Font().Color = Qt::black;
    canvas.setBrushColor(Qt::white);
}

PageFrame startSlipPage(const FrameSettings& settings, PageCanvas& canvas) {
    const PageFrame frame = readPageFrame(settings);
    setSlipPageFont(canvas);
    return frame;
}

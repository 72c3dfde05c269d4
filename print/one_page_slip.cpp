#include "print/one_page_slip.h"

#include "print/deferred_break_canvas.h"
#include "print/slip_page.h"

QStringList drawOnePageSlip(const SlipFields& fields, PageCanvas& canvas) {
    DeferredBreakCanvas oneSheet(canvas);
    // Layouts leave the style as the last job set it, so the drawing starts from the canvas's.
    oneSheet.Font() = canvas.Font();
    oneSheet.setBrushColor(canvas.BrushColor());
    const QStringList overruns = drawSlip(fields, oneSheet);
    canvas.Font() = oneSheet.Font();
    canvas.setBrushColor(oneSheet.BrushColor());
    return overruns;
}

#include "print/slip_renderer.h"

#include "print/a5_layouts.h"
#include "print/deferred_break_canvas.h"
#include "print/envelope_layouts.h"
#include "print/invoice_layouts.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"

SlipList oneSlip(const SlipFields& fields) {
    return {1, [fields](int) { return fields; }};
}

QStringList SLIP97_Prn(const SlipFields& fields, PageCanvas& canvas) {
    const PageFrame frame = startSlipPage(fields.frame, canvas);
    if (const EnvelopeLayout* layout = findEnvelopeLayout(fields.paperKind)) {
        return drawEnvelope(*layout, fields, frame, canvas);
    }
    return {};
}

QStringList SLIP_A53L_Prn(const SlipFields& fields, PageCanvas& canvas) {
    const PageFrame frame = startSlipPage(fields.frame, canvas);
    const A5Layout* layout = findA5Layout(fields.paperKind);
    if (!layout) {
        return {};
    }
    if (!fields.invoice.on) {
        return drawA5Slip(*layout, fields, frame, canvas);
    }
    if (slipLayoutOf(layout->paperKind) == SlipLayout::DeliveryNote) {
        return drawInvoiceNote(fields, frame, canvas);
    }
    return drawInvoiceReceipt(fields, frame, canvas);
}

DrawnSlips drawSlips(PageCanvas& canvas, const SlipList& slips, const BatchHooks& hooks,
                     TrailingPage trailing) {
    DeferredBreakCanvas pages(canvas);
    // Layouts leave the style as the last job set it, so the drawing starts from the canvas's.
    pages.Font() = canvas.Font();
    pages.setBrushColor(canvas.BrushColor());
    DrawnSlips drawn;
    for (int k = 0; k < slips.count; ++k) {
        if (hooks.cancelRequested && hooks.cancelRequested()) {
            drawn.finished = false;
            return drawn;
        }
        // A layout that ends with a page break has already started the next page.
        if (k > 0 && pages.heldBreaks() == 0) {
            pages.Newpage();
        }
        const SlipFields fields = slips.slipAt(k);
        QStringList texts = isDocumentKind(fields.paperKind) ? SLIP_A53L_Prn(fields, pages)
                                                            : SLIP97_Prn(fields, pages);
        if (!texts.isEmpty()) {
            drawn.overruns.emplace_back(k, std::move(texts));
        }
        if (hooks.progress) {
            hooks.progress(k + 1, slips.count);
        }
    }
    if (trailing == TrailingPage::Kept) {
        pages.flushBreaks();
    }
    canvas.Font() = pages.Font();
    canvas.setBrushColor(pages.BrushColor());
    return drawn;
}

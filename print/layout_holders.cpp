#include "print/layout_holders.h"

#include "print/a5_layouts.h"
#include "print/envelope_layouts.h"
#include "print/invoice_layouts.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"

QStringList TPrn_d97_Dot::SLIP97_Prn(const SlipFields& fields, PageCanvas& canvas) const {
    const PageFrame frame = startSlipPage(fields.frame, canvas);
    if (const EnvelopeLayout* layout = findEnvelopeLayout(fields.paperKind)) {
        return drawEnvelope(*layout, fields, frame, canvas);
    }
    return {};
}

QStringList TPrn_A53_Dot::SLIP_A53L_Prn(const SlipFields& fields, PageCanvas& canvas) const {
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

#include "print/slip_page.h"

#include "print/layout_holders.h"
#include "print/paper_kind.h"

QStringList drawSlip(const SlipFields& fields, PageCanvas& canvas) {
    if (isDocumentKind(fields.paperKind)) {
        return Prn_A53_Dot.SLIP_A53L_Prn(fields, canvas);
    }
    return Prn_d97_Dot.SLIP97_Prn(fields, canvas);
}

#include "print/slip_page.h"

#include "print/layout_holders.h"
#include "print/paper_kind.h"

bool isA5PaperKind(const QString& paperKind) {
    const QStringList kinds = paperKindTexts();
    return paperKind == kinds.at(6) || paperKind == kinds.at(7);
}

QStringList drawSlip(const SlipFields& fields, PageCanvas& canvas) {
    if (isA5PaperKind(fields.paperKind)) {
        return Prn_A53_Dot.SLIP_A53L_Prn(fields, canvas);
    }
    return Prn_d97_Dot.SLIP97_Prn(fields, canvas);
}

#include "print/print_job.h"

#include "platform/pack_printer.h"
#include "platform/pack_printer_errors.h"
#include "print/layout_holders.h"
#include "print/paper_kind.h"

using namespace Qt::Literals::StringLiterals;

QString slipJobTitle() {
    return u"rivo_Lbl_Post  "_s;
}

bool isA5PaperKind(const QString& paperKind) {
    const QStringList kinds = paperKindTexts();
    return paperKind == kinds.at(6) || paperKind == kinds.at(7);
}

void printSlip(TPackPrinter& printer, const SlipFields& fields) {
    try {
        printer.BeginDoc(slipJobTitle());
    } catch (const EPackPrinterCanceled&) {
        return;
    }
    try {
        if (isA5PaperKind(fields.paperKind)) {
            Prn_A53_Dot.SLIP_A53L_Prn(fields, printer.Canvas());
        } else {
            Prn_d97_Dot.SLIP97_Prn(fields, printer.Canvas());
        }
    } catch (...) {
        printer.Abort();
        throw;
    }
    printer.EndDoc();
}

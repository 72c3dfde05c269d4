#include "print/print_job.h"

#include "platform/pack_printer.h"
#include "platform/pack_printer_errors.h"
#include "print/slip_page.h"

using namespace Qt::Literals::StringLiterals;

QString slipJobTitle() {
    return u"rivo_Lbl_Post  "_s;
}

bool beginSlipJob(TPackPrinter& printer) {
    try {
        printer.BeginDoc(slipJobTitle());
    } catch (const EPackPrinterCanceled&) {
        return false;
    }
    return true;
}

void printSlip(TPackPrinter& printer, const SlipFields& fields) {
    if (!beginSlipJob(printer)) {
        return;
    }
    try {
        drawSlip(fields, printer.Canvas());
    } catch (...) {
        printer.Abort();
        throw;
    }
    printer.EndDoc();
}

/*
 * Opens, draws and closes one job in turn; drawing has its own try block because BeginDoc must
 * have succeeded before Abort has a job to cancel.
 */
#include "print/print_job.h"

#include "platform/pack_printer.h"
#include "platform/pack_printer_errors.h"
#include "print/slip_page.h"

using namespace Qt::Literals::StringLiterals;

QString slipJobTitle() {
    return u"rivo_Lbl_Post  "_s;
}

void printSlip(TPackPrinter& printer, const SlipFields& fields) {
    try {
        printer.BeginDoc(slipJobTitle());
    } catch (const EPackPrinterCanceled&) {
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

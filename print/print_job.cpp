#include "print/print_job.h"

#include <QPageLayout>
#include <QPageSize>
#include <optional>

#include "print/one_page_slip.h"
#include "print/pack_printer.h"
#include "print/pack_printer_errors.h"
#include "print/paper_page.h"
#include "print/slip_page.h"

using namespace Qt::Literals::StringLiterals;

QString slipJobTitle() {
    return u"rivo_Lbl_Post  "_s;
}

void fitPdfPageToPaper(TPackPrinter& printer, std::optional<PaperKind> paperKind) {
    const std::optional<QPageLayout> paper = paperPageLayout(paperKind);
    printer.setPdfPageLayout(
        paper.value_or(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())));
}

void beginSlipJob(TPackPrinter& printer, std::optional<PaperKind> paperKind,
                  const QString& pdfSuggestion) {
    fitPdfPageToPaper(printer, paperKind);
    printer.BeginDoc(slipJobTitle(), pdfSuggestion);
}

SlipPrinted printSlip(TPackPrinter& printer, const SlipFields& fields,
                      const QString& pdfSuggestion) {
    try {
        beginSlipJob(printer, fields.paperKind, pdfSuggestion);
    } catch (const EPackPrinterCanceled&) {
        return {};
    }
    SlipPrinted printed;
    try {
        // The trailing empty page is the printer's affair on paper; a PDF leaves it out.
        printed.overruns = printer.pdfIsCurrent() ? drawOnePageSlip(fields, printer.Canvas())
                                                  : drawSlip(fields, printer.Canvas());
    } catch (...) {
        printer.Abort();
        throw;
    }
    printer.EndDoc();
    printed.pdfFile = printer.savedPdfFile();
    return printed;
}

QString overrunMessage(const QStringList& overruns) {
    if (overruns.isEmpty()) {
        return {};
    }
    return u"用紙に収まりません: %1 (半分の幅に縮めても右端を越えます)"_s.arg(
        overruns.join(u"、"_s));
}

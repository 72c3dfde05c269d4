#include "print/print_job.h"

#include <QPageLayout>
#include <QPageSize>
#include <optional>

#include "print/pack_printer.h"
#include "print/pack_printer_errors.h"
#include "print/paper_page.h"

using namespace Qt::Literals::StringLiterals;

QString slipJobTitle() {
    return u"rivo_Lbl_Post  "_s;
}

void fitPdfPageToPaper(TPackPrinter& printer, std::optional<PaperKind> paperKind) {
    const std::optional<QPageLayout> paper = paperPageLayout(paperKind);
    printer.setPdfPageLayout(
        paper.value_or(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())));
}

SlipsPrinted printSlips(TPackPrinter& printer, std::optional<PaperKind> paperKind, const SlipList& slips,
                        const BatchHooks& hooks, const QString& pdfSuggestion,
                        TrailingPage trailing) {
    SlipsPrinted printed;
    fitPdfPageToPaper(printer, paperKind);
    try {
        printer.BeginDoc(slipJobTitle(), pdfSuggestion);
    } catch (const EPackPrinterCanceled&) {
        printed.canceled = true;
        return printed;
    }
    // Told only of a job that was printed.
    SlipOverruns overruns;
    try {
        DrawnSlips drawn = drawSlips(printer.Canvas(), slips, hooks, trailing);
        if (!drawn.finished) {
            printer.Abort();
            printed.canceled = true;
            return printed;
        }
        overruns = std::move(drawn.overruns);
        printer.EndDoc(hooks.cancelRequested);
    } catch (const EPackPrinterCanceled&) {
        printed.canceled = true;
        return printed;
    } catch (...) {
        printer.Abort();
        throw;
    }
    printed.overruns = std::move(overruns);
    printed.pdfFile = printer.savedPdfFile();
    return printed;
}

SlipsPrinted printSlip(TPackPrinter& printer, const SlipFields& fields,
                       const QString& pdfSuggestion) {
    // The trailing empty page is the printer's affair on paper; a PDF leaves it out.
    const TrailingPage trailing =
        printer.pdfIsCurrent() ? TrailingPage::LeftOut : TrailingPage::Kept;
    return printSlips(printer, fields.paperKind, oneSlip(fields), {}, pdfSuggestion, trailing);
}

QString overrunMessage(const QStringList& overruns) {
    if (overruns.isEmpty()) {
        return {};
    }
    return u"用紙に収まりません: %1 (半分の幅に縮めても右端を越えます)"_s.arg(
        overruns.join(u"、"_s));
}

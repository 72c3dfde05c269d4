#include "print/order_batch.h"

#include <limits>

#include "print/deferred_break_canvas.h"
#include "print/order_slip.h"
#include "print/pack_printer.h"
#include "print/pack_printer_errors.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"
#include "print/print_job.h"
#include "print/slip_page.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void requirePrintable(std::optional<PaperKind> paperKind, int firstNumber, std::size_t count) {
    // No entry chosen in the list: its text is empty.
    if (!paperKind) {
        throw AppError(u"用紙「」には印刷できません"_s);
    }
    if (count > 0 && static_cast<qint64>(firstNumber) + static_cast<qint64>(count) - 1 >
                         std::numeric_limits<int>::max()) {
        throw AppError(u"伝票番号が大きすぎます: %1 から %2 件"_s.arg(firstNumber).arg(count));
    }
}

}  // namespace

bool drawOrderSlips(PageCanvas& canvas, const SlipFields& base, const std::vector<Order>& orders,
                    int firstNumber, const BatchHooks& hooks,
                    std::vector<std::pair<int, QStringList>>* overruns) {
    DeferredBreakCanvas pages(canvas);
    const int total = static_cast<int>(orders.size());
    for (int k = 0; k < total; ++k) {
        if (hooks.cancelRequested && hooks.cancelRequested()) {
            return false;
        }
        // A layout that ends with a page break has already started the next page.
        if (k > 0 && pages.heldBreaks() == 0) {
            pages.Newpage();
        }
        QStringList texts = drawSlip(orderSlipFields(base, orders[k], firstNumber + k), pages);
        if (overruns != nullptr && !texts.isEmpty()) {
            overruns->emplace_back(k, std::move(texts));
        }
        if (hooks.progress) {
            hooks.progress(k + 1, total);
        }
    }
    return true;
}

BatchResult printOrders(TPackPrinter& printer, const SlipFields& base,
                        const std::vector<Order>& orders, int firstNumber, const BatchHooks& hooks,
                        const QString& pdfSuggestion) {
    requirePrintable(base.paperKind, firstNumber, orders.size());
    BatchResult result;
    if (orders.empty()) {
        return result;
    }
    SlipFields fields = base;
    const PrinterDpi dpi = printer.DPI();
    fields.frame.dpiX = QString::number(effectiveResolution(dpi.x, printer.Scale()));
    fields.frame.dpiY = QString::number(effectiveResolution(dpi.y, printer.Scale()));
    try {
        beginSlipJob(printer, base.paperKind, pdfSuggestion);
    } catch (const EPackPrinterCanceled&) {
        result.canceled = true;
        return result;
    }
    // Told only of a job that was printed.
    std::vector<std::pair<int, QStringList>> overruns;
    try {
        if (!drawOrderSlips(printer.Canvas(), fields, orders, firstNumber, hooks, &overruns)) {
            printer.Abort();
            result.canceled = true;
            return result;
        }
        printer.EndDoc(hooks.cancelRequested);
    } catch (const EPackPrinterCanceled&) {
        result.canceled = true;
        return result;
    } catch (...) {
        printer.Abort();
        throw;
    }
    result.pages = static_cast<int>(orders.size());
    result.overruns = std::move(overruns);
    result.pdfFile = printer.savedPdfFile();
    if (isDocumentKind(base.paperKind)) {
        result.lastNumber = firstNumber + result.pages - 1;
    }
    return result;
}

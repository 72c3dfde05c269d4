#include "print/order_batch.h"

#include <limits>

#include "print/order_slip.h"
#include "print/pack_printer.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"
#include "print/print_job.h"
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

SlipList orderSlips(const SlipFields& base, const std::vector<Order>& orders, int firstNumber) {
    return {static_cast<int>(orders.size()), [base, &orders, firstNumber](int k) {
                return orderSlipFields(base, orders[std::size_t(k)], firstNumber + k);
            }};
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
    fields.frame.resolution = effectiveResolution(printer.DPI(), printer.Scale());
    SlipsPrinted printed =
        printSlips(printer, base.paperKind, orderSlips(fields, orders, firstNumber), hooks,
                   pdfSuggestion, TrailingPage::LeftOut);
    if (printed.canceled) {
        result.canceled = true;
        return result;
    }
    result.pages = static_cast<int>(orders.size());
    result.overruns = std::move(printed.overruns);
    result.pdfFile = printed.pdfFile;
    if (isDocumentKind(base.paperKind)) {
        result.lastNumber = firstNumber + result.pages - 1;
    }
    return result;
}

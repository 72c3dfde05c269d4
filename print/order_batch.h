#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "import/order.h"
#include "print/slip_fields.h"

class PageCanvas;
class TPackPrinter;

/// How a batch tells its progress and learns that it is to stop; either may be left empty.
struct BatchHooks {
    /// Called after each order's page is drawn, with the pages drawn so far and the total.
    std::function<void(int done, int total)> progress;
    /// Asked before each order's page; true stops the batch.
    std::function<bool()> cancelRequested;
};

/// What a batch printed.
struct BatchResult {
    /// One page per order; 0 when the job was cancelled.
    int pages = 0;
    /// The delivery-note or receipt number of the last order; none for the other paper kinds,
    /// which print no number, or when nothing was printed.
    std::optional<int> lastNumber;
    bool canceled = false;
    /// The file the job was saved in, on the PDF printer; empty otherwise.
    QString pdfFile;
    /// The orders (by their position in the batch) with texts that run past their end even
    /// condensed to half their width, and those texts' names (drawSlip).
    std::vector<std::pair<int, QStringList>> overruns;
};

/// Draws one page per order on canvas with the layout of base.paperKind, order k with the
/// fields orderSlipFields(base, orders[k], firstNumber + k): no page break before the first,
/// exactly one between two orders, none after the last (the empty page the kaku and A5 layouts
/// end with is left out). Returns false when cancelRequested stopped it part way. The orders
/// whose texts run past their end are added to overruns, when given, as BatchResult holds them.
bool drawOrderSlips(PageCanvas& canvas, const SlipFields& base, const std::vector<Order>& orders,
                    int firstNumber, const BatchHooks& hooks,
                    std::vector<std::pair<int, QStringList>>* overruns = nullptr);

/// Prints the orders as one job on the printer's current printer, titled as a single slip:
/// with base's sender, offsets and paper kind, the resolution taken from the printer; on the PDF
/// printer every page is the paper kind's own size. Nothing
/// is printed when the batch is cancelled (by the hook, or by declining to name the PDF file),
/// when there are no orders, or when an error is thrown: the job is cancelled and the error
/// thrown on. Throws AppError, before any job opens, when no paper kind is chosen or for
/// document numbers that would pass the largest whole number. The PDF printer's save
/// dialog starts at pdfSuggestion (empty: the job's title in the working folder).
BatchResult printOrders(TPackPrinter& printer, const SlipFields& base,
                        const std::vector<Order>& orders, int firstNumber, const BatchHooks& hooks,
                        const QString& pdfSuggestion = {});

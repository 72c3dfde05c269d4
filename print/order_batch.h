#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "import/order.h"
#include "print/slip_fields.h"
#include "print/slip_renderer.h"

class TPackPrinter;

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
    /// condensed to half their width, and those texts' names.
    SlipOverruns overruns;
};

/// The slips of the orders, for drawSlips: slip k has the fields
/// orderSlipFields(base, orders[k], firstNumber + k). The list reads orders as it draws, so
/// they must outlive it.
SlipList orderSlips(const SlipFields& base, const std::vector<Order>& orders, int firstNumber);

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

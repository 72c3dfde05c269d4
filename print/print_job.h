#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "print/paper_kind.h"
#include "print/slip_fields.h"
#include "print/slip_renderer.h"

class TPackPrinter;

/// The title of every print job.
QString slipJobTitle();

/// Makes the PDF printer's pages the size and orientation of paperKind's paper, without border
/// (A4 upright for no paper kind); a system printer keeps its paper.
void fitPdfPageToPaper(TPackPrinter& printer, std::optional<PaperKind> paperKind);

/// What a job of slips did.
struct SlipsPrinted {
    /// Nothing was printed: the operator declined to name the PDF file, or cancelRequested
    /// stopped the job.
    bool canceled = false;
    /// The PDF file written; empty for a system printer and when nothing was written.
    QString pdfFile;
    /// As drawSlips returns them; empty when the job was cancelled.
    SlipOverruns overruns;
};

/// Prints slips of paperKind as one job titled slipJobTitle() on the current printer, drawn by
/// drawSlips with hooks and trailing. On the PDF printer the pages are the paper's, and the
/// save dialog starts at pdfSuggestion (empty: the title in the working folder). A cancel
/// prints nothing; an error while drawing or handing the job over cancels it and is thrown on;
/// an error while opening it is thrown as it is, with nothing to cancel.
SlipsPrinted printSlips(TPackPrinter& printer, std::optional<PaperKind> paperKind, const SlipList& slips,
                        const BatchHooks& hooks, const QString& pdfSuggestion,
                        TrailingPage trailing);

/// Prints one slip as a job of its own (printSlips). The PDF printer's job holds just the drawn
/// page, on the paper's own size; a system printer gets the layout's closing page break too.
/// The operator declining to name a PDF file ends it quietly, with nothing written.
SlipsPrinted printSlip(TPackPrinter& printer, const SlipFields& fields,
                       const QString& pdfSuggestion = {});

/// The line that tells the operator which texts of a slip run off its paper; empty for none.
QString overrunMessage(const QStringList& overruns);

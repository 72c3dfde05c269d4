#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "print/paper_kind.h"
#include "print/slip_fields.h"

class TPackPrinter;

/// The title of every print job.
QString slipJobTitle();

/// Makes the PDF printer's pages the size and orientation of paperKind's paper, without border
/// (A4 upright for no paper kind); a system printer keeps its paper.
void fitPdfPageToPaper(TPackPrinter& printer, std::optional<PaperKind> paperKind);

/// Opens a job titled slipJobTitle() for slips of paperKind on the current printer and begins
/// page 1. On the PDF printer the pages are the paper's, and the save dialog starts at
/// pdfSuggestion (empty: the title in the working folder). Throws EPackPrinterCanceled when the
/// operator declines to name the file, and as BeginDoc.
void beginSlipJob(TPackPrinter& printer, std::optional<PaperKind> paperKind,
                  const QString& pdfSuggestion);

/// What printing one slip did.
struct SlipPrinted {
    /// The PDF file written; empty for a system printer and when nothing was written.
    QString pdfFile;
    /// The texts that run past their end even condensed to half their width (drawSlip).
    QStringList overruns;
};

/// Prints one slip as one job: opens it, runs the layout routine of the paper kind and closes it.
/// The PDF printer's job holds just the drawn page, on the paper's own size; a system printer
/// gets the layout's page break too. An error while drawing cancels the job and is thrown on; an
/// error while opening it is thrown as it is, with nothing to cancel. The operator declining to
/// name a PDF file ends it quietly, with nothing written.
SlipPrinted printSlip(TPackPrinter& printer, const SlipFields& fields,
                      const QString& pdfSuggestion = {});

/// The line that tells the operator which texts of a slip run off its paper; empty for none.
QString overrunMessage(const QStringList& overruns);

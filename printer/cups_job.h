#pragma once

#include <QString>

class QPrinter;

/// Sends a finished PDF file to the CUPS queue of printer as one job titled title, with the
/// paper, orientation, copies, sides and driver options the printer is set to. Returns the job
/// number; throws EPackPrinter when CUPS refuses the job.
int submitCupsJob(QPrinter& printer, const QString& pdfFile, const QString& title);

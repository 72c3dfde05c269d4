#pragma once

// The open job of the printer pack, shared by its parts that open, end and cancel jobs.

#include <QPainter>
#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "print/pack_printer_errors.h"
#include "printer/system_pack_printer.h"
#include "shop_files/file_access.h"

struct SystemPackPrinter::Job {
    QPainter painter;
    QString title;
    // A system printer's job is drawn into this file and sent from it; removed with the job.
    std::unique_ptr<QTemporaryFile> queueSpool;
    // The PDF printer's job is drawn into this file beside pdfTarget, which it replaces only
    // once it is whole; removed with the job otherwise.
    std::unique_ptr<NewFile> pdfSpool;
    // Where the PDF printer saves the job; empty for a system printer.
    QString pdfTarget;

    /// The file the device draws the job into.
    QString spoolForDevice() const {
        return pdfSpool != nullptr ? pdfSpool->pathForWriter() : queueSpool->fileName();
    }
};

/// A new empty file in the temporary folder for a system printer's job, removed with the
/// object; nullptr when it cannot be created.
std::unique_ptr<QTemporaryFile> createQueueSpoolFile();

/// The new file beside target that a PDF job is drawn into. The files that killed runs left
/// there are removed first. Throws EPackPrinter.
std::unique_ptr<NewFile> createPdfSpoolFile(const QString& target);

/// Moves the finished PDF spool over target in one step, as a saved file replaces the old one,
/// once it is on disk and whole. Throws EPackPrinter, with the system's reason, when it cannot:
/// target then stays as it was.
void publishPdf(NewFile& spool, const QString& target);

/// The error of a PDF job whose file could not be written, with the system's reason.
EPackPrinter pdfWriteError(NewFile& spool, const QString& target);

#pragma once

// The open job of the printer pack, shared by its parts that open, end and cancel jobs.

#include <QPainter>
#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "platform/system_pack_printer.h"

struct SystemPackPrinter::Job {
    QPainter painter;
    QString title;
    // The job is drawn into this file; it is removed with the job.
    std::unique_ptr<QTemporaryFile> spool;
    // Where the PDF printer saves the job; empty for a system printer.
    QString pdfTarget;
};

/// A new empty file in folder named for a job, removed with the object; nullptr when it cannot
/// be created.
std::unique_ptr<QTemporaryFile> createSpoolFile(const QString& folder, const QString& suffix);

/// Moves the finished PDF spool over target in one step, as a saved file replaces the old one.
/// Throws EPackPrinter when it cannot.
void publishPdf(const QString& spool, const QString& target);

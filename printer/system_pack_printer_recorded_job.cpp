// Jobs without CUPS: their pages are kept as drawn and drawn on the printer's device only by
// EndDoc, where Qt's print support hands them to the system (or the PDF file) in one piece.
// Qt's print support names the paper sources of a printer only on Windows, where they are
// chosen on the device; elsewhere there are none to list, and a registered one is reported as
// not offered.
#include <QPrinter>

#include "print/pack_printer_errors.h"
#include "printer/system_pack_printer.h"
#include "printer/system_pack_printer_job.h"
#ifdef Q_OS_WIN
#include "printer/windows_paper_sources.h"
#else
#include "printer/cups_options.h"
#endif

using namespace Qt::Literals::StringLiterals;

PageCanvas& SystemPackPrinter::Canvas() {
    return recording_;
}

#ifdef Q_OS_WIN

const PaperSources& SystemPackPrinter::currentPaperSources() const {
    if (!paperSources_) {
        paperSources_ = windowsPaperSources(currentName_);
    }
    return *paperSources_;
}

QString SystemPackPrinter::chosenPaperSource() const {
    const QString chosen = paperSourceKeyword(printer_->paperSource());
    return currentPaperSources().keywords.contains(chosen) ? chosen : QString();
}

void SystemPackPrinter::choosePaperSource(const QString& keyword) {
    const std::optional<QPrinter::PaperSource> source =
        paperSourceOfKeyword(keyword.isEmpty() ? currentPaperSources().defaultKeyword : keyword);
    if (source) {
        printer_->setPaperSource(*source);
    }
}

#else

const PaperSources& SystemPackPrinter::currentPaperSources() const {
    if (!paperSources_) {
        paperSources_.emplace();
    }
    return *paperSources_;
}

QString SystemPackPrinter::chosenPaperSource() const {
    return cupsOption(*printer_, kInputSlotOption);
}

void SystemPackPrinter::choosePaperSource(const QString& keyword) {
    setCupsOption(*printer_, kInputSlotOption, keyword);
}

#endif

void SystemPackPrinter::BeginDoc(const QString& title, const QString& pdfSuggestion) {
    job_ = openJob(title, pdfSuggestion);
    // Texts are measured on the device they will be drawn on, as a job drawn at once is.
    canvas_.measureOn(printer_.get(), DPI().y);
    recording_.start(&canvas_);
}

void SystemPackPrinter::Newpage() {
    requireJob();
    recording_.Newpage();
}

void SystemPackPrinter::EndDoc(const std::function<bool()>& cancelRequested) {
    requireJob();
    abortIfCanceled(cancelRequested);
    const std::unique_ptr<Job> job = std::move(job_);
    printer_->setDocName(job->title);
    if (job->pdfSpool != nullptr) {
        printer_->setOutputFileName(job->spoolForDevice());
    }
    if (!job->painter.begin(printer_.get())) {
        recording_.discard();
        throw EPackPrinter(u"プリンタ %1 で印刷を始められません"_s.arg(currentName_));
    }
    canvas_.attach(&job->painter, DPI().y);
    // Drawn into the PDF spool file, the job can be given up between pages: the file is never
    // published. Qt's engines of system printers cannot take back what they were given, so a
    // job on a queue, once started here, is drawn whole: never half of it.
    const bool canStop = !job->pdfTarget.isEmpty();
    bool whole = true;
    try {
        whole = recording_.replay(canvas_, canStop ? cancelRequested : std::function<bool()>());
    } catch (const EPackPrinter&) {
        canvas_.detach();
        recording_.discard();
        // A refused page break of the PDF printer: its file could not be written.
        if (job->pdfSpool != nullptr) {
            throw pdfWriteError(*job->pdfSpool, job->pdfTarget);
        }
        throw;
    } catch (...) {
        // Qt's print engines cannot take back what they were given: the device ends with the
        // pages drawn so far, though only a refused page break gets here.
        canvas_.detach();
        recording_.discard();
        throw;
    }
    canvas_.detach();
    recording_.discard();
    if (!whole) {
        job->painter.end();
        throw EPackPrinterCanceled(u"印刷を中止しました"_s);
    }
    if (!job->painter.end()) {
        throw EPackPrinter(u"印刷データを書き出せません"_s);
    }
    if (!job->pdfTarget.isEmpty()) {
        publishPdf(*job->pdfSpool, job->pdfTarget);
        savedPdfFile_ = job->pdfTarget;
    }
}

void SystemPackPrinter::Abort() {
    if (job_ == nullptr) {
        return;
    }
    // Nothing has reached the device; the PDF spool file goes with the job.
    job_.reset();
    recording_.discard();
    canvas_.detach();
}

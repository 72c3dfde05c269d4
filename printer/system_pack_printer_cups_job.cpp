// Jobs handed to CUPS: drawn into a spool file of their own, which EndDoc sends to the queue;
// the paper sources read from the queue's PPD.
#include <QPrinter>

#include "print/pack_printer_errors.h"
#include "printer/cups_job.h"
#include "printer/cups_options.h"
#include "printer/cups_paper_sources.h"
#include "printer/system_pack_printer.h"
#include "printer/system_pack_printer_job.h"

using namespace Qt::Literals::StringLiterals;

PageCanvas& SystemPackPrinter::Canvas() {
    return canvas_;
}

const PaperSources& SystemPackPrinter::currentPaperSources() const {
    if (!paperSources_) {
        paperSources_ = cupsPaperSources(currentName_);
    }
    return *paperSources_;
}

QString SystemPackPrinter::chosenPaperSource() const {
    return cupsOption(*printer_, kInputSlotOption);
}

void SystemPackPrinter::choosePaperSource(const QString& keyword) {
    setCupsOption(*printer_, kInputSlotOption, keyword);
}

void SystemPackPrinter::BeginDoc(const QString& title, const QString& pdfSuggestion) {
    std::unique_ptr<Job> job = openJob(title, pdfSuggestion);
    if (job->pdfTarget.isEmpty()) {
        job->queueSpool = createQueueSpoolFile();
        if (job->queueSpool == nullptr) {
            throw EPackPrinter(u"印刷用の一時ファイルを作成できません"_s);
        }
    }
    printer_->setDocName(title);
    printer_->setOutputFileName(job->spoolForDevice());
    job_ = std::move(job);
    if (!job_->painter.begin(printer_.get())) {
        job_.reset();
        releaseSpoolFile();
        throw EPackPrinter(u"プリンタ %1 で印刷を始められません"_s.arg(currentName_));
    }
    canvas_.attach(&job_->painter, DPI().y);
}

void SystemPackPrinter::Newpage() {
    requireJob();
    breakPage();
}

void SystemPackPrinter::EndDoc(const std::function<bool()>& cancelRequested) {
    requireJob();
    // The spool file is complete: the last moment the job can still be taken back whole.
    abortIfCanceled(cancelRequested);
    const std::unique_ptr<Job> job = std::move(job_);
    canvas_.detach();
    const bool written = job->painter.end();
    releaseSpoolFile();
    if (!written) {
        throw EPackPrinter(u"印刷データを書き出せません"_s);
    }
    // Finishing a long document takes a while: a cancel asked meanwhile still keeps it back.
    abortIfCanceled(cancelRequested);
    if (job->pdfTarget.isEmpty()) {
        submitCupsJob(*printer_, job->queueSpool->fileName(), job->title);
    } else {
        publishPdf(*job->pdfSpool, job->pdfTarget);
        savedPdfFile_ = job->pdfTarget;
    }
}

void SystemPackPrinter::Abort() {
    if (job_ == nullptr) {
        return;
    }
    const std::unique_ptr<Job> job = std::move(job_);
    canvas_.detach();
    job->painter.end();
    releaseSpoolFile();
}

void SystemPackPrinter::releaseSpoolFile() {
    // A system printer goes back to printing through its queue; the PDF printer keeps its
    // format, which an empty file name would turn into the system's default printer.
    if (currentName_ != pdfPrinterName()) {
        printer_->setOutputFileName(QString());
    }
}

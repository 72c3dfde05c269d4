#pragma once

#include <QDeadlineTimer>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "print/pack_printer.h"
#include "print/painter_canvas.h"
#include "printer/paper_sources.h"
#include "printer/pdf_save_location.h"

// The members below differ between the builds with and without CUPS; the library that holds
// the printer defines which one this is.
#ifndef RIVO_WITH_CUPS
#error "RIVO_WITH_CUPS is defined by the rivo_printer library"
#endif
#if !RIVO_WITH_CUPS
#include "print/recorded_job_canvas.h"
#endif

/// The system's printers through Qt's print support, as TPackPrinter describes them: with CUPS
/// the queues' paper sources come from their PPDs and jobs are handed to CUPS; without, jobs are
/// kept and drawn on Qt's printer device at their end.
class SystemPackPrinter final : public TPackPrinter {
public:
    explicit SystemPackPrinter(std::shared_ptr<PdfSaveLocation> pdfLocation);
    ~SystemPackPrinter() override;

    QStringList PrinterNames() const override;
    int Index() const override;
    void setIndex(int number) override;
    PrinterDpi DPI() const override;
    quint16 Scale() const override;
    QStringList PaperSizeNames() const override;
    int PaperSizeIndex() const override;
    QStringList BinNames() const override;
    int BinIndex() const override;
    PaperSetup paperSetup() const override;
    PaperSetup applyPaperSetup(const PaperSetup& setup) override;
    bool pdfIsCurrent() const override;
    void setPdfPageLayout(const QPageLayout& layout) override;
    std::unique_ptr<QPrinter> setupDevice() const override;
    void adoptSetup(std::unique_ptr<QPrinter> device) override;
    void BeginDoc(const QString& title, const QString& pdfSuggestion = {}) override;
    void Newpage() override;
    void EndDoc(const std::function<bool()>& cancelRequested = {}) override;
    void Abort() override;
    bool Printing() const override { return job_ != nullptr; }
    const QString& savedPdfFile() const override { return savedPdfFile_; }
    PageCanvas& Canvas() override;
    QPrinter& device() override { return *printer_; }
    QPageLayout pageLayout() const override;

private:
    struct Job;

    /// What the print system reports of its printers. Asking costs milliseconds each time, and
    /// one action of the operator asks many times, so an answer is used for a moment.
    struct SystemPrinters {
        QStringList names;  ///< sorted by name
        QString defaultName;
        QDeadlineTimer freshUntil;
    };

    const SystemPrinters& systemPrinters() const;
    const QList<QPageSize>& currentPaperSizes() const;
    // The sizes PaperSizeNames lists: the PDF printer makes any size, so it adds the one in use.
    QList<QPageSize> offeredPaperSizes() const;
    QPageSize defaultPaperSize() const;
    std::optional<QPageSize> offeredPaperSize(const QString& key) const;
    const PaperSources& currentPaperSources() const;
    // The source chosen on the device, a keyword of currentPaperSources (empty: the printer's
    // own default), and the choice of one; each way of handing jobs over keeps it its own way.
    QString chosenPaperSource() const;
    void choosePaperSource(const QString& keyword);
    QString defaultPrinterName(const QStringList& names) const;
    std::unique_ptr<QPrinter> createDevice(const QString& name) const;
    void makeCurrent(const QString& name);
    void requirePresent() const;
    void requireNoJob() const;
    Job& requireJob() const;
    // Aborts the open job and throws EPackPrinterCanceled when cancelRequested says so.
    void abortIfCanceled(const std::function<bool()>& cancelRequested);
    // A new job titled title, its PDF file chosen when the PDF printer is current.
    std::unique_ptr<Job> openJob(const QString& title, const QString& pdfSuggestion);
    // The device's page break.
    void breakPage();
#if RIVO_WITH_CUPS
    void releaseSpoolFile();
#endif

    std::shared_ptr<PdfSaveLocation> pdfLocation_;
    std::unique_ptr<QPrinter> printer_;
    QString currentName_;
    mutable std::optional<SystemPrinters> systemPrinters_;
    // A driver's paper sizes and sources, read once per current printer.
    mutable std::optional<QList<QPageSize>> paperSizes_;
    mutable std::optional<PaperSources> paperSources_;
    std::unique_ptr<Job> job_;
    QString savedPdfFile_;
    // Draws on the device of the open job.
    PainterCanvas canvas_;
#if !RIVO_WITH_CUPS
    // What the layouts draw a job on, drawn on canvas_ by EndDoc.
    RecordedJobCanvas recording_;
#endif
};

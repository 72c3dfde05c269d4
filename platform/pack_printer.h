#pragma once

#include <QDeadlineTimer>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/painter_canvas.h"
#include "platform/paper_setup.h"
#include "platform/paper_sources.h"
#include "platform/pdf_save_location.h"

// The members below differ between the builds with and without CUPS; the library that holds
// the printer defines which one this is.
#ifndef RIVO_WITH_CUPS
#error "RIVO_WITH_CUPS is defined by the rivo_platform_print library"
#endif
#if !RIVO_WITH_CUPS
#include "platform/recorded_job_canvas.h"
#endif

class QPageLayout;
class QPrinter;

/// A printer's resolution in dots per inch.
struct PrinterDpi {
    int x = 0;
    int y = 0;
};

/// The printer everything is printed on: the system's printers by number, one job at a time,
/// and the canvas of the job's current page.
///
/// The printers are the system's queues sorted by name, then a built-in PDF printer
/// ("PDFファイルに保存") that asks where to save each job, so that a machine without a printer
/// can still print and adding it never renumbers the real printers. Its pages have no border:
/// their origin is the paper's corner. A job is handed over only by EndDoc, so Abort prints
/// nothing at all: with CUPS it is spooled to a file of its own and sent to the queue; without,
/// its pages are kept and drawn on the printer's device by EndDoc, which Qt hands to the system.
class TPackPrinter {
public:
    explicit TPackPrinter(std::shared_ptr<PdfSaveLocation> pdfLocation);
    ~TPackPrinter();
    TPackPrinter(const TPackPrinter&) = delete;
    TPackPrinter& operator=(const TPackPrinter&) = delete;

    /// The name of the built-in PDF printer, last in PrinterNames.
    static QString pdfPrinterName();

    /// The system's printers in the order of their names, then the PDF printer.
    QStringList PrinterNames() const;
    /// The current printer's position in PrinterNames; -1 once it has left the system.
    int Index() const;
    /// Makes printer number current with its own default settings; -1 names the system's default
    /// printer. The current number changes nothing. Throws EPackPrinterRangeError for a number
    /// outside the list, leaving the current printer.
    void setIndex(int number);

    /// The current printer's own resolution.
    PrinterDpi DPI() const;
    /// The current printer's scaling in percent; these printers have none, so always 100.
    quint16 Scale() const;

    /// The current printer's paper sizes as its driver names them; for the PDF printer Qt's
    /// standard sizes. Throws EPackPrinter when the printer has left the system.
    QStringList PaperSizeNames() const;
    /// The position of the paper size in use among PaperSizeNames; -1 for a size not among
    /// them. Throws EPackPrinter when the printer has left the system.
    int PaperSizeIndex() const;
    /// The current printer's paper sources, its driver's choices of input slot; the PDF printer
    /// has none, nor does any printer in the build without CUPS, where Qt names none. Throws
    /// EPackPrinter when the printer has left the system.
    QStringList BinNames() const;
    /// The position of the source in use among BinNames: the one chosen in a setup dialog, else
    /// the printer's default; -1 when there is none. Throws as BinNames.
    int BinIndex() const;

    /// The current printer's paper size, source and orientation as its driver names them (the
    /// source in effect, chosen or default; empty when it has none). All empty for the PDF
    /// printer, whose pages take the size of what it prints. Throws as PaperSizeNames.
    PaperSetup paperSetup() const;
    /// Sets the current printer's paper size, source and orientation from setup: an empty
    /// setting becomes the printer's default, and so does a choice the printer does not offer.
    /// Returns those choices that were not offered. The PDF printer is left as it is. Throws as
    /// PaperSizeNames.
    PaperSetup applyPaperSetup(const PaperSetup& setup);

    /// True when the built-in PDF printer is current.
    bool pdfIsCurrent() const;
    /// While the PDF printer is current, its pages from now on take the size, orientation and
    /// border of layout; a system printer prints on the paper it is set to and is left alone.
    void setPdfPageLayout(const QPageLayout& layout);

    /// A new device for the current printer with its current settings, for a setup dialog to
    /// change without touching the printer itself.
    std::unique_ptr<QPrinter> setupDevice() const;
    /// Makes the printer that a setup dialog chose on device current, with the settings made
    /// there. Throws EPackPrinter, leaving the current printer, when device names no printer of
    /// PrinterNames or a job is open.
    void adoptSetup(std::unique_ptr<QPrinter> device);

    /// Starts a job titled title on the current printer and begins page 1. The PDF printer's
    /// save dialog starts at pdfSuggestion, or at the title as a file name in the working folder.
    void BeginDoc(const QString& title, const QString& pdfSuggestion = {});
    /// Ends the current page and begins the next one.
    void Newpage();
    /// Ends the last page and hands the job to the printer (or writes the PDF file). While it
    /// works cancelRequested is asked between pages where the job can still be taken back;
    /// when it says yes nothing is printed and EPackPrinterCanceled is thrown.
    void EndDoc(const std::function<bool()>& cancelRequested = {});
    /// Cancels the open job: nothing of it is printed. Without an open job it does nothing.
    void Abort();
    /// True between BeginDoc and EndDoc or Abort.
    bool Printing() const { return job_ != nullptr; }
    /// The file the last job saved on the PDF printer; empty when the last job went to a system
    /// printer or was not finished.
    const QString& savedPdfFile() const { return savedPdfFile_; }

    /// The canvas of the current page; drawing without an open job raises EPackPrinter.
    PageCanvas& Canvas();

    /// The current printer's device, for the setup dialogs.
    QPrinter& device() { return *printer_; }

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

/// The one printer object of the program: the one a ScopedPrinter installed, else the system's,
/// created on first use.
TPackPrinter& Printer();

/// Makes printer the one Printer() returns while this object lives (tests, benchmarks).
class ScopedPrinter {
public:
    explicit ScopedPrinter(TPackPrinter& printer);
    ~ScopedPrinter();
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

private:
    TPackPrinter* previous_;
};

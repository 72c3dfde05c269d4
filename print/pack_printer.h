#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "print/page_canvas.h"
#include "print/printer_dpi.h"
#include "shop_files/paper_setup.h"
#include "text/pdf_printer_name.h"

class QPageLayout;
class QPrinter;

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
    TPackPrinter() = default;
    virtual ~TPackPrinter() = default;
    TPackPrinter(const TPackPrinter&) = delete;
    TPackPrinter& operator=(const TPackPrinter&) = delete;

    /// The name of the built-in PDF printer, last in PrinterNames.
    static QString pdfPrinterName() { return kPdfPrinterName.toString(); }

    /// The system's printers in the order of their names, then the PDF printer.
    virtual QStringList PrinterNames() const = 0;
    /// The current printer's position in PrinterNames; -1 once it has left the system.
    virtual int Index() const = 0;
    /// Makes printer number current with its own default settings; -1 names the system's default
    /// printer. The current number changes nothing. Throws EPackPrinterRangeError for a number
    /// outside the list, leaving the current printer.
    virtual void setIndex(int number) = 0;

    /// The current printer's own resolution.
    virtual PrinterDpi DPI() const = 0;
    /// The current printer's scaling in percent; these printers have none, so always 100.
    virtual quint16 Scale() const = 0;

    /// The current printer's paper sizes as its driver names them; for the PDF printer Qt's
    /// standard sizes. Throws EPackPrinter when the printer has left the system.
    virtual QStringList PaperSizeNames() const = 0;
    /// The position of the paper size in use among PaperSizeNames; -1 for a size not among
    /// them. Throws EPackPrinter when the printer has left the system.
    virtual int PaperSizeIndex() const = 0;
    /// The current printer's paper sources, its driver's choices of input slot; the PDF printer
    /// has none, nor does any printer in the build without CUPS, where Qt names none. Throws
    /// EPackPrinter when the printer has left the system.
    virtual QStringList BinNames() const = 0;
    /// The position of the source in use among BinNames: the one chosen in a setup dialog, else
    /// the printer's default; -1 when there is none. Throws as BinNames.
    virtual int BinIndex() const = 0;

    /// The current printer's paper size, source and orientation as its driver names them (the
    /// source in effect, chosen or default; empty when it has none). All empty for the PDF
    /// printer, whose pages take the size of what it prints. Throws as PaperSizeNames.
    virtual PaperSetup paperSetup() const = 0;
    /// Sets the current printer's paper size, source and orientation from setup: an empty
    /// setting becomes the printer's default, and so does a choice the printer does not offer.
    /// Returns those choices that were not offered. The PDF printer is left as it is. Throws as
    /// PaperSizeNames.
    virtual PaperSetup applyPaperSetup(const PaperSetup& setup) = 0;

    /// True when the built-in PDF printer is current.
    virtual bool pdfIsCurrent() const = 0;
    /// While the PDF printer is current, its pages from now on take the size, orientation and
    /// border of layout; a system printer prints on the paper it is set to and is left alone.
    virtual void setPdfPageLayout(const QPageLayout& layout) = 0;

    /// A new device for the current printer with its current settings, for a setup dialog to
    /// change without touching the printer itself.
    virtual std::unique_ptr<QPrinter> setupDevice() const = 0;
    /// Makes the printer that a setup dialog chose on device current, with the settings made
    /// there. Throws EPackPrinter, leaving the current printer, when device names no printer of
    /// PrinterNames or a job is open.
    virtual void adoptSetup(std::unique_ptr<QPrinter> device) = 0;

    /// Starts a job titled title on the current printer and begins page 1. The PDF printer's
    /// save dialog starts at pdfSuggestion, or at the title as a file name in the working folder.
    virtual void BeginDoc(const QString& title, const QString& pdfSuggestion = {}) = 0;
    /// Ends the current page and begins the next one.
    virtual void Newpage() = 0;
    /// Ends the last page and hands the job to the printer (or writes the PDF file). While it
    /// works cancelRequested is asked between pages where the job can still be taken back;
    /// when it says yes nothing is printed and EPackPrinterCanceled is thrown.
    virtual void EndDoc(const std::function<bool()>& cancelRequested = {}) = 0;
    /// Cancels the open job: nothing of it is printed. Without an open job it does nothing.
    virtual void Abort() = 0;
    /// True between BeginDoc and EndDoc or Abort.
    virtual bool Printing() const = 0;
    /// The file the last job saved on the PDF printer; empty when the last job went to a system
    /// printer or was not finished.
    virtual const QString& savedPdfFile() const = 0;

    /// The canvas of the current page; drawing without an open job raises EPackPrinter.
    virtual PageCanvas& Canvas() = 0;

    /// The current printer's device, for the setup dialogs.
    virtual QPrinter& device() = 0;
    /// The current printer's page layout: its paper size, orientation and margins.
    virtual QPageLayout pageLayout() const = 0;
};

#pragma once

#include <memory>
#include <vector>

#include "import/order.h"
#include "print/slip_fields.h"

class PrinterSetupDialog;
class QDialog;
class QWidget;
class TPackPrinter;

/// What needs Qt's print support: the system's printer, its setup dialog and the print
/// preview. They live in a library of their own, loaded when the window first asks for a
/// printer, so that the window shows without waiting for Qt's print support to load.
class PrintingModule {
public:
    virtual ~PrintingModule() = default;

    /// The system's printer; a PDF file's place is asked with a file dialog.
    virtual std::unique_ptr<TPackPrinter> createSystemPrinter() const = 0;
    /// The system's print dialog as the printer setup.
    virtual std::unique_ptr<PrinterSetupDialog> createPrinterSetupDialog(QWidget* parent) const = 0;
    /// The print preview of fields as printer would print them: one page per order of orders
    /// with the document numbers from firstNumber on, or the single slip when there are none.
    /// Throws what the drawing raised before anything shows.
    virtual std::unique_ptr<QDialog> createPreview(TPackPrinter& printer, const SlipFields& fields,
                                                   std::vector<Order> orders, int firstNumber,
                                                   QWidget* parent) const = 0;
};

/// The name of the function the library exports: it returns the library's PrintingModule.
inline constexpr char kPrintingModuleEntry[] = "rivoPrintingModule";

/// The printing library's module, loaded on first use. Throws EPackPrinter, naming the file,
/// when it cannot be loaded; the next call tries again.
const PrintingModule& printingModule();

// The entry point of the printing library (librivo_printing.so).
#include <QDialog>

#include "app/printing_module.h"
#include "app/slip_preview_dialog.h"
#include "platform/pdf_save_location.h"
#include "platform/printer_setup_dialog.h"
#include "platform/system_pack_printer.h"

namespace {

class QtPrintingModule final : public PrintingModule {
public:
    std::unique_ptr<TPackPrinter> createSystemPrinter() const override {
        return std::make_unique<SystemPackPrinter>(std::make_shared<FileDialogPdfSaveLocation>());
    }
    std::unique_ptr<PrinterSetupDialog> createPrinterSetupDialog(QWidget* parent) const override {
        return std::make_unique<TPackPrinterSetupDialog>(parent);
    }
    std::unique_ptr<QDialog> createPreview(TPackPrinter& printer, const SlipFields& fields,
                                           std::vector<Order> orders, int firstNumber,
                                           QWidget* parent) const override {
        return std::make_unique<SlipPreviewDialog>(printer, fields, std::move(orders), firstNumber,
                                                   parent);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const PrintingModule* rivoPrintingModule() {
    static const QtPrintingModule module;
    return &module;
}

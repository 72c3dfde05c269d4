#include "app/program_printer.h"

#include <QCoreApplication>

#include "app/file_dialog_pdf_save_location.h"
#include "printer/system_pack_printer.h"

namespace {

TPackPrinter* installedPrinter = nullptr;
TPackPrinter* systemPrinter = nullptr;

}  // namespace

TPackPrinter& Printer() {
    if (installedPrinter != nullptr) {
        return *installedPrinter;
    }
    if (systemPrinter == nullptr) {
        systemPrinter = new SystemPackPrinter(std::make_shared<FileDialogPdfSaveLocation>());
        // Printer devices must go before the application object does.
        qAddPostRoutine([] {
            delete systemPrinter;
            systemPrinter = nullptr;
        });
    }
    return *systemPrinter;
}

ScopedPrinter::ScopedPrinter(TPackPrinter& printer) : previous_(installedPrinter) {
    installedPrinter = &printer;
}

ScopedPrinter::~ScopedPrinter() {
    installedPrinter = previous_;
}

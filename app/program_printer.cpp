#include "app/program_printer.h"

#include <QCoreApplication>

#include "app/printing_module.h"
#include "platform/pack_printer.h"

namespace {

TPackPrinter* installedPrinter = nullptr;
TPackPrinter* systemPrinter = nullptr;

}  // namespace

TPackPrinter& Printer() {
    if (installedPrinter != nullptr) {
        return *installedPrinter;
    }
    if (systemPrinter == nullptr) {
        systemPrinter = printingModule().createSystemPrinter().release();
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

#pragma once

#include <QList>
#include <deque>
#include <optional>

#include "platform/pack_printer.h"
#include "platform/printer_setup_dialog.h"

/// Answers the printer setup from a script: each setup chooses the printer of the next number
/// (with that printer's own settings) or, for nullopt, is cancelled. A setup without a scripted
/// answer is cancelled. Records the printer that was current when each setup opened.
class ScriptedPrinterSetup final : public PrinterSetupDialog {
public:
    void Execute(TPackPrinter& printer) override {
        openedOn.append(printer.Index());
        if (choices.empty()) {
            return;
        }
        const std::optional<int> choice = choices.front();
        choices.pop_front();
        if (choice) {
            printer.setIndex(*choice);
        }
    }

    std::deque<std::optional<int>> choices;
    QList<int> openedOn;
};

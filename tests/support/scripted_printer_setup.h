#pragma once

#include <QList>
#include <QPrinter>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/printer_setup_dialog.h"
#include "print/pack_printer.h"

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
            if (paper) {
                // As the dialog does: its own device, taken over on OK.
                std::unique_ptr<QPrinter> device = printer.setupDevice();
                paper(*device);
                printer.adoptSetup(std::move(device));
            }
        }
    }

    std::deque<std::optional<int>> choices;
    /// What the operator changes on the chosen printer's paper (size, source, orientation).
    std::function<void(QPrinter&)> paper;
    QList<int> openedOn;
};

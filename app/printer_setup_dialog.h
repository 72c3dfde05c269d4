#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QPrintDialog;
class QPrinter;
class TPackPrinter;

/// The printer setup the window offers: the operator may choose another printer and change its
/// paper size, paper source and orientation. On OK the printer follows the choice (the printer
/// and its settings, for this run); on Cancel nothing changes.
class PrinterSetupDialog {
public:
    virtual ~PrinterSetupDialog() = default;

    /// Shows the setup for the current printer of printer and returns when it is closed.
    virtual void Execute(TPackPrinter& printer) = 0;
};

/// The system's print dialog as the printer setup, in the language of the loaded translation.
class TPackPrinterSetupDialog final : public PrinterSetupDialog {
public:
    explicit TPackPrinterSetupDialog(QWidget* parent) : parent_(parent) {}

    void Execute(TPackPrinter& printer) override;

    /// The dialog Execute shows, set up for device but not shown.
    static std::unique_ptr<QPrintDialog> create(QPrinter& device, QWidget* parent);

private:
    QPointer<QWidget> parent_;
};

#include "platform/printer_setup_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/pack_printer.h"

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<QPrintDialog> TPackPrinterSetupDialog::create(QPrinter& device, QWidget* parent) {
    auto dialog = std::make_unique<QPrintDialog>(&device, parent);
    dialog->setWindowTitle(u"プリンタの設定"_s);
    // A setup, not a print: no page range, and the OK button says so.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
        }
    }
    return dialog;
}

void TPackPrinterSetupDialog::Execute(TPackPrinter& printer) {
    // The dialog changes the device it works on even when it is cancelled: it works on a copy,
    // which the printer takes over only on OK.
    std::unique_ptr<QPrinter> device = printer.setupDevice();
    const std::unique_ptr<QPrintDialog> dialog = create(*device, parent_);
    if (dialog->exec() == QDialog::Accepted) {
        printer.adoptSetup(std::move(device));
    }
}

// The print preview: F12 and its button show the page F11 would print.
#include <QDialog>
#include <QToolButton>

#include "app/form_main.h"
#include "app/program_printer.h"
#include "app/slip_fields_of.h"
#include "app/slip_preview_dialog.h"
#include "print/pack_printer.h"
#include "print/page_frame.h"

using namespace Qt::Literals::StringLiterals;

void TForm_Main::connectPreviewHandlers() {
    connect(SpeedButton_F[11], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F12Click));
}

SlipFields TForm_Main::previewFields(const TPackPrinter& printer) const {
    // The resolution the print command would store, without storing it: the window changes only
    // when the operator goes on to print.
    SlipFields fields = slipFieldsOf(*this);
    fields.frame.resolution = effectiveResolution(printer.DPI(), printer.Scale());
    return fields;
}

void TForm_Main::SpeedButton_F12Click() {
    applyPendingPrinter();
    TPackPrinter& printer = Printer();
    SlipPreviewDialog preview(printer, previewFields(printer), this);
    if (preview.exec() == QDialog::Accepted) {
        SpeedButton_F11Click();
    }
}

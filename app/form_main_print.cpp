// The print command: one slip of the chosen paper kind on the current printer.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include "app/date_picker.h"
#include "app/form_main.h"
#include "app/guarded.h"
#include "app/limited_line_edit.h"
#include "app/program_printer.h"
#include "app/slip_fields_of.h"
#include "controls/num_edit.h"
#include "print/pack_printer.h"
#include "print/page_frame.h"
#include "print/print_job.h"
#include "print/slip_fields.h"

using namespace Qt::Literals::StringLiterals;

SlipFields slipFieldsOf(const TForm_Main& form) {
    const QLocale locale = QLocale::system();
    SlipFields fields;
    fields.paperKind = form.chosenPaperKind();
    fields.frame.marginTop = form.Label_Prn_Top->text();
    fields.frame.marginLeft = form.Label_Prn_Left->text();
    fields.destination = form.destinationEdits().texts();
    fields.sender = form.senderEdits().texts();
    fields.printSender = form.CheckBox_My->isChecked();
    fields.items = {form.Edit_G1->text(), form.Edit_G2->text(), form.Edit_G3->text()};
    const auto shortDate = [&locale](const QDate& date) {
        return locale.toString(date, QLocale::ShortFormat);
    };
    fields.deliveryNote = {shortDate(form.DateTimePicker_ASLP_DATE->date()),
                           form.NumEdit_ASlipno->Text(),
                           form.NumEdit_1->Text(),
                           form.NumEdit_2->Text(),
                           form.NumEdit_3->Text(),
                           form.NumEdit_11->Text(),
                           form.NumEdit_12->Text()};
    fields.receipt = {shortDate(form.DateTimePicker_31->date()), form.NumEdit_ASlipno_31->Text(),
                      form.NumEdit_31->Text(), form.Edit_31->text()};
    fields.invoice = form.invoiceValues();
    fields.numberFormat = {locale.decimalPoint(), locale.groupSeparator()};
    return fields;
}

void TForm_Main::connectPrintHandlers() {
    connect(SpeedButton_F[10], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F11Click));
}

void TForm_Main::SpeedButton_F11Click() {
    if (!prompter_->ask(u"印刷しますか?"_s)) {
        Edit_G1->setFocus();
        return;
    }
    requireRegistrationNumber();
    applyPendingPrinter();
    TPackPrinter& printer = Printer();
    const PrinterDpi resolution = effectiveResolution(printer.DPI(), printer.Scale());
    Label_dpix->setText(QString::number(resolution.x));
    Label_dpiy->setText(QString::number(resolution.y));
    SlipFields fields = slipFieldsOf(*this);
    fields.frame.resolution = resolution;
    tellRevenueStamp(fields);
    const SlipsPrinted printed = printSlip(printer, fields, pdfSuggestion());
    if (!printed.pdfFile.isEmpty()) {
        pdfSaved(printed.pdfFile);
    }
    // A text that ran off the paper matters more than where the file went.
    if (!printed.overruns.empty()) {
        Panel_HelpMess->setText(overrunMessage(printed.overruns.front().second));
    }
    // A system printer that took the job returns no file; the PDF printer does unless the
    // operator declined to name one.
    if (!printed.pdfFile.isEmpty() || !printer.pdfIsCurrent()) {
        invoicePrinted();
    }
}

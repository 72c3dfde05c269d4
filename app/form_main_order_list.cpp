// The order list: F9 and its button open it; it prints through this window's printer, paper
// kind, sender and document numbers.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/order_list_window.h"
#include "app/program_printer.h"
#include "app/slip_fields_of.h"
#include "app/slip_preview_dialog.h"
#include "controls/num_edit.h"
#include "import/str_to_int.h"
#include "platform/pack_printer.h"
#include "print/order_batch.h"
#include "print/paper_kind.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The document number field of the chosen paper kind; none for the kinds that print no number.
TNumEdit* numberField(const TForm_Main& form) {
    const QStringList kinds = paperKindTexts();
    const QString kind = form.ComboBox_SEL->currentText();
    if (kind == kinds.at(6)) {
        return form.NumEdit_ASlipno;
    }
    if (kind == kinds.at(7)) {
        return form.NumEdit_ASlipno_31;
    }
    return nullptr;
}

int firstNumber(const TForm_Main& form) {
    const TNumEdit* field = numberField(form);
    return field != nullptr ? StrToIntOrZero(field->Text()) : 1;
}

}  // namespace

void TForm_Main::connectOrderListHandlers() {
    connect(SpeedButton_F[8], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F9Click));
}

void TForm_Main::SpeedButton_F9Click() {
    if (orderList_ == nullptr) {
        orderList_ = new OrderListWindow(*this);
        connect(orderList_, &OrderListWindow::destinationChosen, this,
                &TForm_Main::showChosenDestination);
    }
    orderList_->show();
    orderList_->raise();
    orderList_->activateWindow();
}

void TForm_Main::showChosenDestination(const Destination& destination) {
    putDestination(destination);
}

BatchResult TForm_Main::printOrderList(const std::vector<Order>& orders, const BatchHooks& hooks) {
    requireRegistrationNumber();
    applyPendingPrinter();
    TNumEdit* number = numberField(*this);
    const BatchResult result =
        printOrders(Printer(), slipFieldsOf(*this), orders, firstNumber(*this), hooks,
                    batchPdfSuggestion(orders.size()));
    if (number != nullptr && result.lastNumber) {
        number->setText(QString::number(qint64(*result.lastNumber) + 1));
    }
    if (!result.pdfFile.isEmpty()) {
        pdfSaved(result.pdfFile);
    }
    return result;
}

bool TForm_Main::previewOrderList(const std::vector<Order>& orders, QWidget* parent) {
    applyPendingPrinter();
    TPackPrinter& printer = Printer();
    SlipPreviewDialog preview(printer, previewFields(printer), orders, firstNumber(*this), parent);
    return preview.exec() == QDialog::Accepted;
}

// The order list: F9 and its button open it; it prints through this window's printer, paper
// kind, sender and document numbers.
#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/order_list_window.h"
#include "app/program_printer.h"
#include "app/slip_fields_of.h"
#include "app/slip_preview_dialog.h"
#include "controls/num_edit.h"
#include "print/delivery_amounts.h"
#include "print/order_batch.h"
#include "print/order_slip.h"
#include "print/pack_printer.h"
#include "print/paper_kind.h"
#include "text/str_to_int.h"

using namespace Qt::Literals::StringLiterals;

namespace {

int firstNumber(const TForm_Main& form) {
    const TNumEdit* field = form.documentNumberField();
    return field != nullptr ? StrToIntOrZero(field->Text()) : 1;
}

}  // namespace

void TForm_Main::connectOrderListHandlers() {
    connect(SpeedButton_F[8], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F9Click));
}

void TForm_Main::SpeedButton_F9Click() {
    if (orderList_ == nullptr) {
        orderList_ = new OrderListWindow(*this, this);
        connect(orderList_, &OrderListWindow::orderChosen, this, &TForm_Main::showChosenOrder);
    }
    orderList_->show();
    orderList_->raise();
    orderList_->activateWindow();
}

void TForm_Main::showChosenOrder(const Order& order) {
    const bool goods = std::any_of(order.items.begin(), order.items.end(),
                                   [](const QString& item) { return !item.isEmpty(); }) ||
                       !order.quantity.isEmpty() || !order.unitPrice.isEmpty() ||
                       !order.shipping.isEmpty() || !order.amount.isEmpty();
    if (!goods) {
        putDestination(order.destination);
        return;
    }
    const GoodsFields before = goodsFields();
    putDestination(order.destination);
    undoPoint_->goods = before;
    Edit_G1->setText(order.items[0]);
    Edit_G2->setText(order.items[1]);
    Edit_G3->setText(order.items[2]);
    // Several items have no one quantity and price: the order's amount stands for them, as on
    // the order list's delivery notes.
    const bool oneItem = !hasSeveralItems(order);
    NumEdit_1->setText(oneItem ? order.quantity : QString());
    NumEdit_2->setText(oneItem ? order.unitPrice : QString());
    NumEdit_11->setText(order.shipping);
    NumEdit_Change();
    if (!order.amount.isEmpty() &&
        (!oneItem || (order.quantity.isEmpty() && order.unitPrice.isEmpty()))) {
        NumEdit_3->setText(fittedToIntegerLength(order.amount, NumEdit_3->IntegerLength()));
        NumEdit_12->setText(fittedToIntegerLength(deliveryNoteTotal(order.amount, order.shipping),
                                                  NumEdit_12->IntegerLength()));
    }
}

GoodsFields TForm_Main::goodsFields() const {
    return {.items = {Edit_G1->text(), Edit_G2->text(), Edit_G3->text()},
            .quantity = NumEdit_1->Text(),
            .unitPrice = NumEdit_2->Text(),
            .shipping = NumEdit_11->Text(),
            .amount = NumEdit_3->Text(),
            .total = NumEdit_12->Text()};
}

void TForm_Main::showGoods(const GoodsFields& goods) {
    Edit_G1->setText(goods.items[0]);
    Edit_G2->setText(goods.items[1]);
    Edit_G3->setText(goods.items[2]);
    NumEdit_1->setText(goods.quantity);
    NumEdit_2->setText(goods.unitPrice);
    NumEdit_11->setText(goods.shipping);
    // As they were, not worked out again: an order's own amount stands in them.
    NumEdit_3->setText(goods.amount);
    NumEdit_12->setText(goods.total);
}

QString TForm_Main::shopFolder() const {
    return Label_CurrentDir->text();
}

BatchResult TForm_Main::printOrderList(const std::vector<Order>& orders, const BatchHooks& hooks) {
    requireRegistrationNumber();
    applyPendingPrinter();
    TNumEdit* number = documentNumberField();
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

QString TForm_Main::orderListQuestion(qsizetype count) {
    applyPendingPrinter();
    const TPackPrinter& printer = Printer();
    return u"%1 %2件を「%3」で印刷しますか?"_s.arg(paperKindText(chosenPaperKind()))
        .arg(count)
        .arg(printer.PrinterNames().value(printer.Index()));
}

bool TForm_Main::previewOrderList(const std::vector<Order>& orders, QWidget* parent) {
    applyPendingPrinter();
    TPackPrinter& printer = Printer();
    // previewFields works out the resolution without writing it to the labels. Acceptance is only
    // reported to the caller, whereas SpeedButton_F12Click goes on to the print command itself.
    SlipPreviewDialog preview(printer, previewFields(printer), orders, firstNumber(*this), parent);
    return preview.exec() == QDialog::Accepted;
}

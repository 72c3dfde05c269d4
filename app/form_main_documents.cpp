// The delivery-note and receipt fields: the paper-kind change, the document numbers and the
// delivery note's arithmetic.
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "app/form_main.h"
#include "app/guarded.h"
#include "app/key_down.h"
#include "controls/num_edit.h"
#include "print/delivery_amounts.h"
#include "print/paper_kind.h"
#include "text/str_to_int.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QPoint kGroupPlace(300, 73);

// The next document number: one more than the number shown, which counts as 0 when it is not
// a whole number.
void advanceNumber(TNumEdit* number) {
    number->setText(QString::number(qint64(StrToIntOrZero(number->Text())) + 1));
}

// Writes a computed value; one with more integer digits than the field holds leaves it empty.
void showComputed(TNumEdit* field, const QString& value) {
    field->setText(fittedToIntegerLength(value, field->IntegerLength()));
}

}  // namespace

void TForm_Main::connectDocumentHandlers() {
    // Only the operator's choice counts: a list set by the program changes nothing here.
    connect(ComboBox_SEL, &QComboBox::activated, this, guarded(&TForm_Main::ComboBox_SELChange));
    for (TNumEdit* field : {NumEdit_1, NumEdit_2, NumEdit_11, NumEdit_31}) {
        connect(field, &TNumEdit::OnChange, this, guarded(&TForm_Main::NumEdit_Change));
    }
    // The fields beep at nothing, so a refused paste is told on the guidance line.
    for (TNumEdit* field :
         {NumEdit_ASlipno, NumEdit_1, NumEdit_2, NumEdit_11, NumEdit_31, NumEdit_ASlipno_31}) {
        connect(field, &TNumEdit::pasteRefused, this,
                [this] { Panel_HelpMess->setText(u"桁数が多すぎるため貼り付けできません"_s); });
    }
    for (TNumEdit* field : {NumEdit_1, NumEdit_31}) {
        onKeyDown(field, [this](int key) {
            bool consumed = false;
            runGuarded(*prompter_, [this, key, &consumed] { consumed = NumEdit_KeyDown(key); });
            return consumed;
        });
    }
}

void TForm_Main::ComboBox_SELChange() {
    SpeedButton_PrnIdGetClick();
    GroupBox_2->hide();
    GroupBox_3->hide();
    const std::optional<PaperKind> kind = chosenPaperKind();
    for (auto [layout, number, group] :
         {std::tuple{SlipLayout::DeliveryNote, NumEdit_ASlipno, GroupBox_2},
          std::tuple{SlipLayout::Receipt, NumEdit_ASlipno_31, GroupBox_3}}) {
        if (kind && slipLayoutOf(*kind) == layout) {
            // The invoice form advances the number when a document prints instead, so that no
            // two documents carry the same one.
            if (!invoiceFormOn()) {
                advanceNumber(number);
            }
            setDesignedSize();
            group->move(kGroupPlace);
            group->show();
        }
    }
    showInvoiceForm();
}

std::optional<PaperKind> TForm_Main::chosenPaperKind() const {
    return paperKindAt(ComboBox_SEL->currentIndex());
}

TNumEdit* TForm_Main::documentNumberField() const {
    const std::optional<PaperKind> kind = chosenPaperKind();
    if (!isDocumentKind(kind)) {
        return nullptr;
    }
    return slipLayoutOf(*kind) == SlipLayout::DeliveryNote ? NumEdit_ASlipno : NumEdit_ASlipno_31;
}

void TForm_Main::NumEdit_Change() {
    if (invoiceFormOn()) {
        computeInvoiceAmounts();
        return;
    }
    const DeliveryNoteAmounts amounts =
        deliveryNoteAmounts(NumEdit_1->Text(), NumEdit_2->Text(), NumEdit_11->Text());
    showComputed(NumEdit_3, amounts.amount);
    showComputed(NumEdit_12, amounts.total);
}

bool TForm_Main::NumEdit_KeyDown(int key) {
    if (FunctionKeyDown(key)) {
        return false;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            NumEdit_Change();
            focusNextChild();
            return true;
        case Qt::Key_Up:
            // Up moves on like Enter, and the field still sees the key.
            focusNextChild();
            return false;
        default:
            return false;
    }
}

// The order-mail reader behind テキスト転送, and "元に戻す", which takes the last transfer back.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/paste_box_text.h"
#include "app/pixel_font.h"
#include "import/order_mail/order_mail_reader.h"
#include "import/transfer.h"

using namespace Qt::Literals::StringLiterals;

void TForm_Main::createMailReaderControls() {
    // Under the テキスト転送 caption, in the 114 pixels left of the paste box.
    CheckBox_MailReader = new QCheckBox(u"メール読取"_s, Panel3);
    CheckBox_MailReader->setObjectName(u"CheckBox_MailReader"_s);
    CheckBox_MailReader->setGeometry(14, 82, 98, 18);
    CheckBox_MailReader->setToolTip(
        u"注文メールの見出し・敬称・ご注文者とお届け先を読み分けます"_s);
    // A click leaves the focus where the operator was working.
    CheckBox_MailReader->setFocusPolicy(Qt::NoFocus);
    setPixelFont(CheckBox_MailReader, 12);

    BitBtn_Undo = new QPushButton(u"元に戻す"_s, Panel3);
    BitBtn_Undo->setObjectName(u"BitBtn_Undo"_s);
    BitBtn_Undo->setGeometry(22, 103, 76, 22);
    BitBtn_Undo->setToolTip(u"お届け先と貼り付け欄を転送の前に戻します"_s);
    BitBtn_Undo->setFocusPolicy(Qt::ClickFocus);
    BitBtn_Undo->setEnabled(false);
    setPixelFont(BitBtn_Undo, 12);
}

void TForm_Main::connectMailReaderHandlers() {
    connect(BitBtn_Undo, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_UndoClick));
    // What the operator types into a destination field is kept: going back would lose it.
    for (LimitedLineEdit* field : {Edit_Zip, Edit_Add1, Edit_Add2, Edit_Custo1, Edit_tel}) {
        connect(field, &QLineEdit::textEdited, this, [this] { forgetUndoPoint(); });
    }
}

void TForm_Main::transferByOrderMail(const QString& pasted) {
    OrderMailReading reading = readOrderMail(pasted);
    if (reading.noText) {
        prompter_->notify(noTextNotice());
        Edit_Warning();
        return;
    }
    Destination& destination = reading.order.destination;
    const bool codeLookedUp = lookUpMissingCode(destination);
    if (codeLookedUp) {
        reading.notFound.removeAll(u"郵便番号が見つかりません"_s);
    }
    fillDestination(destination);
    Edit_Warning();
    // After the postal code's own guidance, which its entry has just written.
    QString guidance = reading.guidance();
    if (codeLookedUp) {
        guidance += u"　郵便番号は住所から調べました"_s;
    }
    Panel_HelpMess->setText(guidance);
}

void TForm_Main::putDestination(const Destination& destination) {
    recordUndoPoint();
    fillDestination(destination);
    Edit_Warning();
}

void TForm_Main::recordUndoPoint() {
    undoPoint_ = TransferUndoPoint{
        .fields = destinationEdits().texts(),
        .warning = Label_Warning->text(),
        .postalWarning = Label_PostalWarning->text(),
        .pasteBox = pasteBoxText(*Memo1),
        .wrapBox = Memo2()->toPlainText(),
        .goods = std::nullopt,
    };
    BitBtn_Undo->setEnabled(true);
}

void TForm_Main::forgetUndoPoint() {
    undoPoint_.reset();
    BitBtn_Undo->setEnabled(false);
}

void TForm_Main::BitBtn_UndoClick() {
    if (!undoPoint_) {
        return;
    }
    const TransferUndoPoint before = *std::exchange(undoPoint_, std::nullopt);
    BitBtn_Undo->setEnabled(false);
    destinationEdits().show(before.fields);
    // The fields' changes clear the postal warning: the warnings come back after them.
    Label_Warning->setText(before.warning);
    Label_PostalWarning->setText(before.postalWarning);
    Label_PostalWarning->setToolTip(before.postalWarning);
    Memo1->setPlainText(before.pasteBox);
    Memo2()->setPlainText(before.wrapBox);
    if (before.goods) {
        showGoods(*before.goods);
    }
    Edit_Zip->setFocus();
}

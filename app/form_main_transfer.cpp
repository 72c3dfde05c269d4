// The transfer from pasted text into the destination fields, and the fields that keep their
// postal code and telephone number in half-width form.
#include "app/form_main.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/focus_entry.h"
#include "app/guarded.h"
#include "app/limited_line_edit.h"
#include "app/paste_box_text.h"
#include "import/text_fold.h"
#include "import/transfer.h"
#include "print/wrap_box_measure.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void showFromFirstLine(QPlainTextEdit& box, const QStringList& lines) {
    box.setPlainText(lines.join(u'\n'));
    box.moveCursor(QTextCursor::Start);
    box.ensureCursorVisible();
}

// Writes the folded text back only when folding changed it, so the change it causes folds
// nothing and ends there. The caret keeps its place among the characters.
void foldToHalfWidth(QLineEdit& edit) {
    const QString text = edit.text();
    const QString folded = ZenToHan(text);
    if (folded == text) {
        return;
    }
    const qsizetype caret = ZenToHan(QStringView(text).first(edit.cursorPosition())).size();
    edit.setText(folded);
    edit.setCursorPosition(int(caret));
}

}  // namespace

void TForm_Main::connectTransferHandlers() {
    connect(BitBtn_1, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_1Click));
    connect(Edit_Zip, &QLineEdit::textChanged, this, guarded(&TForm_Main::Edit_ZipChange));
    connect(Edit_tel, &QLineEdit::textChanged, this, guarded(&TForm_Main::Edit_telChange));
    onFocusEntry(Memo1, guarded(&TForm_Main::Memo1Enter));
}

void TForm_Main::BitBtn_1Click() {
    recordUndoPoint();
    if (CheckBox_MailReader->isChecked()) {
        transferByOrderMail(pasteBoxText(*Memo1));
        return;
    }
    const WrapBoxMeasure wrapBox;
    const TransferOutcome outcome = TransferText(pasteBoxText(*Memo1), wrapBox.measure());
    Memo2()->setPlainText(outcome.wrapBox.join(u'\n'));
    showFromFirstLine(*Memo1, outcome.pasteBox);
    if (outcome.noText) {
        prompter_->notify(noTextNotice());
    } else {
        fillDestination(outcome.destination);
    }
    Edit_Warning();
}

void TForm_Main::fillDestination(const Destination& destination) {
    Edit_Cls();
    destinationEdits().show(destination);
    Edit_Zip->setFocus();
    checkPostalAgreement();
}

void TForm_Main::Memo1Enter() {
    Panel_HelpMess->setText(u"テキストを貼り付けることができます　７行以内に収めてください"_s);
}

void TForm_Main::Edit_ZipChange() {
    foldToHalfWidth(*Edit_Zip);
}

void TForm_Main::Edit_telChange() {
    foldToHalfWidth(*Edit_tel);
}

// Keyboard flow: Enter walks the fields in tab order, F2, F7, F9, F11 and F12 act from every text
// and numeric field, and each field shows its guidance text when it is entered.
#include <QAbstractSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/date_picker.h"
#include "app/focus_entry.h"
#include "app/form_main.h"
#include "app/key_down.h"
#include "app/limited_line_edit.h"
#include "controls/num_edit.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What the function keys do from every field with a key handler.
constexpr struct {
    int key;
    void (TForm_Main::*action)();
} kFunctionKeys[] = {
    {Qt::Key_F2, &TForm_Main::SpeedButton_F2Click},
    {Qt::Key_F7, &TForm_Main::SpeedButton_F7Click},
    {Qt::Key_F9, &TForm_Main::SpeedButton_F9Click},
    {Qt::Key_F11, &TForm_Main::SpeedButton_F11Click},
    {Qt::Key_F12, &TForm_Main::SpeedButton_F12Click},
};

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A control that steps its own value on Up (a date picker, any spin box) must not see the Up
// that already moved the focus on, or it would change the value it was left with.
bool stepsOnUp(const QWidget* control) {
    return qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
}

}  // namespace

void TForm_Main::connectKeyHandlers() {
    const auto serve = [this](QWidget* control, void (TForm_Main::*keyDown)(int)) {
        onKeyDown(control, [this, control, keyDown](int key) {
            runGuarded(*prompter_, [&] { (this->*keyDown)(key); });
            return FormKeyPress(key) || (key == Qt::Key_Up && stepsOnUp(control));
        });
    };
    for (QWidget* control : std::initializer_list<QWidget*>{
             Edit_Add1, Edit_Add2, Edit_Custo1, Edit_tel, Edit_G1, Edit_G3,
             DateTimePicker_ASLP_DATE, NumEdit_ASlipno, NumEdit_2, NumEdit_11, DateTimePicker_31,
             NumEdit_ASlipno_31, Edit_31, Edit_MyADD1, Edit_MyADD2, Edit_My, Edit_MyTEL}) {
        serve(control, &TForm_Main::FormKeyDown);
    }
    serve(Edit_Zip, &TForm_Main::Edit_ZipKeyDown);
    serve(Edit_G2, &TForm_Main::Edit_G2KeyDown);
    serve(Edit_MyZip, &TForm_Main::Edit_MyZipKeyDown);
    // The quantity and the receipt amount have their own key-down handler; the read-only
    // amount and total only swallow Enter.
    for (QWidget* control : {NumEdit_1, NumEdit_31, NumEdit_3, NumEdit_12}) {
        onKeyDown(control, [this](int key) { return FormKeyPress(key); });
    }

    const auto entry = [this](QLineEdit* field, void (TForm_Main::*handler)(QLineEdit*)) {
        onFocusEntry(field, [this, field, handler] {
            runGuarded(*prompter_, [&] { (this->*handler)(field); });
        });
    };
    entry(Edit_Zip, &TForm_Main::Edit_ZipEnter);
    entry(Edit_Add1, &TForm_Main::Edit_Add1Enter);
    entry(Edit_Add2, &TForm_Main::Edit_Add2Enter);
    entry(Edit_Custo1, &TForm_Main::Edit_Custo1Enter);
    entry(Edit_tel, &TForm_Main::Edit_telEnter);
    for (LimitedLineEdit* field : {Edit_G1, Edit_G2, Edit_G3, Edit_31}) {
        entry(field, &TForm_Main::Edit_G1Enter);
    }
    entry(Edit_MyZip, &TForm_Main::Edit_MyZipEnter);
    entry(Edit_MyADD1, &TForm_Main::Edit_MyADD1Enter);
    entry(Edit_MyADD2, &TForm_Main::Edit_MyADD2Enter);
    entry(Edit_My, &TForm_Main::Edit_MyEnter);
    entry(Edit_MyTEL, &TForm_Main::Edit_MyTELEnter);

    // Enter on a focused button presses it, as a click would.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
}

bool TForm_Main::FunctionKeyDown(int key) {
    for (const auto& [functionKey, action] : kFunctionKeys) {
        if (key == functionKey) {
            (this->*action)();
            return true;
        }
    }
    return false;
}

void TForm_Main::FormKeyDown(int key) {
    // Up makes the same move as Enter: on to the next field.
    if (!FunctionKeyDown(key) && (isEnter(key) || key == Qt::Key_Up)) {
        focusNextChild();
    }
}

void TForm_Main::Edit_ZipKeyDown(int key) {
    // The first field has no move on Up.
    if (key == Qt::Key_Up || (isEnter(key) && fillAddressFromCode(Edit_Zip, Edit_Add1))) {
        return;
    }
    FormKeyDown(key);
}

void TForm_Main::Edit_MyZipKeyDown(int key) {
    if (isEnter(key) && fillAddressFromCode(Edit_MyZip, Edit_MyADD1)) {
        return;
    }
    FormKeyDown(key);
}

void TForm_Main::Edit_G2KeyDown(int key) {
    FormKeyDown(key);
}

bool TForm_Main::FormKeyPress(int key) const {
    // A one-line field would beep at the character Enter types.
    return isEnter(key);
}

void TForm_Main::enterField(QLineEdit* field, const QString& guidance) {
    Panel_HelpMess->setText(guidance);
    // After the field's own handling of the focus (a click places the caret, Tab selects all),
    // the caret goes to the end with nothing selected.
    QTimer::singleShot(0, field, [field] { field->end(false); });
}

void TForm_Main::Edit_ZipEnter(QLineEdit* field) {
    enterField(field, u"お届け先の郵便番号を入力して下さい"_s);
}

void TForm_Main::Edit_Add1Enter(QLineEdit* field) {
    Edit_Warning();
    enterField(field, u"お届け先のおところ①を入力して下さい"_s);
}

void TForm_Main::Edit_Add2Enter(QLineEdit* field) {
    Edit_Warning();
    enterField(field, u"お届け先のおところ②を入力して下さい"_s);
}

void TForm_Main::Edit_Custo1Enter(QLineEdit* field) {
    enterField(field, u"お届け先のおなまえを入力して下さい"_s);
}

void TForm_Main::Edit_telEnter(QLineEdit* field) {
    enterField(field, u"お届け先のでんわを入力して下さい"_s);
}

void TForm_Main::Edit_G1Enter(QLineEdit* field) {
    enterField(field, u"品名を入力して下さい"_s);
}

void TForm_Main::Edit_MyZipEnter(QLineEdit* field) {
    enterField(field, u"ご依頼主の郵便番号を入力して下さい"_s);
}

void TForm_Main::Edit_MyADD1Enter(QLineEdit* field) {
    enterField(field, u"ご依頼主のおところ①を入力して下さい"_s);
}

void TForm_Main::Edit_MyADD2Enter(QLineEdit* field) {
    enterField(field, u"ご依頼主のおところ②を入力して下さい"_s);
}

void TForm_Main::Edit_MyEnter(QLineEdit* field) {
    enterField(field, u"ご依頼主のおなまえを入力して下さい"_s);
}

void TForm_Main::Edit_MyTELEnter(QLineEdit* field) {
    enterField(field, u"ご依頼主のでんわを入力して下さい"_s);
}

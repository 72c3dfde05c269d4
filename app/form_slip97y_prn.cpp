#include "app/form_slip97y_prn.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "app/guarded.h"
#include "app/japanese_ui.h"
#include "app/key_down.h"
#include "app/prompter.h"
#include "controls/num_edit.h"
#include "print/offset_units.h"
#include "shop_files/ini_file.h"
#include "shop_files/printer_registration.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Designed as 190 by 126 inside its frame; wider and higher by the millimetres beside the
// fields and the line of the unit under them.
constexpr QSize kClientSize(302, 152);

TNumEdit* offsetField(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* label = new QLabel(caption, parent);
    label->move(12, top + 3);
    label->adjustSize();
    auto* field = new TNumEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(82, top, 50, 20);
    field->setErrorBeep(false);
    return field;
}

// The place of a field's value in millimetres: beside the field.
QLabel* millimetresBeside(TNumEdit* field, const char* name) {
    auto* label = new QLabel(field->parentWidget());
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(field->geometry().right() + 5, field->y() + 3, 117, 14);
    return label;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TForm_SLIP97YPrn::TForm_SLIP97YPrn(std::function<PrintPositionTarget()> target, Prompter& prompter,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      target_(std::move(target)),
      prompter_(prompter) {
    setObjectName(u"Form_SLIP97YPrn"_s);
    setWindowTitle(u"印字位置調整"_s);
    setFont(uiFontOfPixels(12));
    setFixedSize(kClientSize);

    GroupBox1 = new QGroupBox(u"印字位置調整セット"_s, this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    GroupBox1->setGeometry(20, 20, 262, 92);
    NumEdit_TOP = offsetField(GroupBox1, "NumEdit_TOP", u"TOPﾏｰｼﾞﾝ"_s, 15);
    NumEdit_LEFT = offsetField(GroupBox1, "NumEdit_LEFT", u"LEFTﾏｰｼﾞﾝ"_s, 39);
    Label_TopMm = millimetresBeside(NumEdit_TOP, "Label_TopMm");
    Label_LeftMm = millimetresBeside(NumEdit_LEFT, "Label_LeftMm");
    Label_Unit = new QLabel(u"単位: %1（右は mm に換算した値）"_s.arg(offsetUnitText()), GroupBox1);
    Label_Unit->setObjectName(u"Label_Unit"_s);
    Label_Unit->setGeometry(12, 66, 242, 14);

    BitBtn_MRGN = new QPushButton(u"印字位置登録"_s, this);
    BitBtn_MRGN->setObjectName(u"BitBtn_MRGN"_s);
    BitBtn_MRGN->setGeometry(30, 120, 122, 25);

    setTabOrder(NumEdit_TOP, NumEdit_LEFT);
    setTabOrder(NumEdit_LEFT, BitBtn_MRGN);

    connect(BitBtn_MRGN, &QPushButton::clicked, this,
            [this] { runGuarded(prompter_, [this] { BitBtn_MRGNClick(); }); });
    // Each value's millimetres follow what the operator types.
    for (TNumEdit* field : {NumEdit_TOP, NumEdit_LEFT}) {
        connect(field, &TNumEdit::OnChange, this, &TForm_SLIP97YPrn::showMillimetres);
    }
    // The fields beep at nothing and the dialog has no guidance line: a refused paste is told
    // at the field itself.
    for (TNumEdit* field : {NumEdit_TOP, NumEdit_LEFT}) {
        connect(field, &TNumEdit::pasteRefused, this, [field] {
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                               u"桁数が多すぎるため貼り付けできません"_s, field);
        });
    }
    onKeyDown(NumEdit_TOP, [this](int key) { return NumEdit_TOPKeyDown(key); });
    onKeyDown(NumEdit_LEFT, [this](int key) { return NumEdit_LEFTKeyDown(key); });
}

std::optional<PrintOffsets> TForm_SLIP97YPrn::ShowModal() {
    registered_.reset();
    exec();
    return registered_;
}

void TForm_SLIP97YPrn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TForm_SLIP97YPrn::FormShow() {
    setFixedSize(kClientSize);
    const PrintOffsets shown = target_().offsets;
    NumEdit_TOP->setText(shown.top);
    NumEdit_LEFT->setText(shown.left);
    showMillimetres();
    NumEdit_TOP->setFocus();
}

void TForm_SLIP97YPrn::showMillimetres() {
    Label_TopMm->setText(u"= "_s + offsetInMillimetres(NumEdit_TOP->Text()));
    Label_LeftMm->setText(u"= "_s + offsetInMillimetres(NumEdit_LEFT->Text()));
}

void TForm_SLIP97YPrn::BitBtn_MRGNClick() {
    const PrintPositionTarget target = target_();
    if (!prompter_.ask(u"印字位置調整の余白を登録しますか?"_s)) {
        return;
    }
    const PrinterRegistration registration{.printerNumber = target.printerNumber,
                                           .top = NumEdit_TOP->Text(),
                                           .left = NumEdit_LEFT->Text()};
    writePrinterRegistration(IniFile(registrationPath(target.folder)), target.paperKind,
                             target.printer, registration);
    registered_ = PrintOffsets{.top = registration.top, .left = registration.left};
    accept();
}

bool TForm_SLIP97YPrn::NumEdit_TOPKeyDown(int key) {
    if (isEnter(key)) {
        focusNextChild();
        return true;
    }
    return false;
}

bool TForm_SLIP97YPrn::NumEdit_LEFTKeyDown(int key) {
    // Up moves on like Enter, as in the main window's fields, and the field still sees it.
    if (key == Qt::Key_Up) {
        focusNextChild();
        return false;
    }
    if (isEnter(key)) {
        focusNextChild();
        return true;
    }
    return false;
}

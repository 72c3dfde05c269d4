// The sender registry: ten tabs, each saved to and loaded from its own sender file.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "app/form_main.h"
#include "app/guarded.h"
#include "app/limited_line_edit.h"
#include "shop_files/folder_file.h"
#include "shop_files/sender_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The sender fields' background while the sender is left off the slips.
const QColor kSenderOffColor(192, 192, 192);

}  // namespace

// The widgets must already exist, so this runs after createSender and createHiddenState. Both
// check boxes share one handler, which looks only at the state of CheckBox_My.
void TForm_Main::connectSenderHandlers() {
    connect(PageControl_My, &QTabBar::currentChanged, this,
            guarded(&TForm_Main::PageControl_MyChange));
    connect(BitBtn_My, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_MyClick));
    connect(CheckBox_My, &QCheckBox::toggled, this, guarded(&TForm_Main::CheckBox_MyClick));
    connect(CheckBox_Date_1, &QCheckBox::toggled, this, guarded(&TForm_Main::CheckBox_MyClick));
}

void TForm_Main::BitBtn_MyClick() {
    if (!prompter_->ask(u"ご依頼主を登録しますか?"_s)) {
        Edit_MyZip->setFocus();
        return;
    }
    if (invoiceFormOn() && !keepRegistrationNumber()) {
        return;
    }
    const QString name = senderFileName(PageControl_My->currentIndex());
    writeSenderFile(fileInFolder(Label_CurrentDir->text(), name), senderEdits().texts());
    prompter_->notify(u"ご依頼主を登録しました"_s);
    Panel_HelpMess->setText(u"    "_s);
    Edit_MyZip->setFocus();
}

void TForm_Main::PageControl_MyChange() {
    showRegistrationNumber();
    SpeedButton_readMyClick();
}

void TForm_Main::SpeedButton_readMyClick() {
    const QString name = senderFileName(PageControl_My->currentIndex());
    senderEdits().show(readSenderFile(fileInFolder(Label_CurrentDir->text(), name)));
}

void TForm_Main::CheckBox_MyClick() {
    const QColor background =
        CheckBox_My->isChecked() ? palette().color(QPalette::Base) : kSenderOffColor;
    for (LimitedLineEdit* edit : {Edit_MyZip, Edit_MyADD1, Edit_MyADD2, Edit_My, Edit_MyTEL}) {
        // Starts from the field's own palette and changes only Base, so the grey text colour given
        // in createSender survives.
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, background);
        edit->setPalette(colours);
    }
}

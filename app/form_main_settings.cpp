// The settings file: read when the window is first shown, written when it closes.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "app/form_main.h"
#include "app/guarded.h"
#include "app/limited_line_edit.h"
#include "controls/num_edit.h"
#include "shop_files/folder_file.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"

namespace {

// A stored index outside the list leaves nothing chosen. Choosing from the program is not the
// operator's choice, so the list's change signals stay quiet.
void chooseEntry(QComboBox* list, int index) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(0 <= index && index < list->count() ? index : -1);
}

}  // namespace

QString TForm_Main::settingsPath() const {
    return fileInFolder(Label_CurrentDir->text(), kSettingsFileName.toString());
}

void TForm_Main::ReadSettings(const QString& path) {
    const MainSettings settings = readMainSettings(IniFile(path));
    Label_PrinterIndex->setText(QString::number(settings.printerNumber));
    chooseEntry(ComboBox_SEL, settings.paperKind);
    chooseEntry(ComboBox_FontSize, settings.addressFont);
    Label_Prn_Top->setText(QString::number(settings.printTop));
    Label_Prn_Left->setText(QString::number(settings.printLeft));
    senderEdits().show(settings.sender);
    destinationEdits().show(settings.destination);
    Edit_G1->setText(settings.items[0]);
    Edit_G2->setText(settings.items[1]);
    Edit_G3->setText(settings.items[2]);
    // Assigned values raise no change: stored amounts show as stored, not recomputed.
    NumEdit_ASlipno->setText(settings.slipNumber);
    NumEdit_1->setText(settings.quantity);
    NumEdit_2->setText(settings.unitPrice);
    NumEdit_3->setText(settings.amount);
    NumEdit_11->setText(settings.shipping);
    NumEdit_12->setText(settings.total);
    NumEdit_ASlipno_31->setText(settings.receiptNumber);
    NumEdit_31->setText(settings.receiptAmount);
    Edit_31->setText(settings.receiptNote);
    CheckBox_MailReader->setChecked(settings.orderMailReader);
    CheckBox_ZipToAddress->setChecked(settings.postalFill);
    readInvoiceSettings(settings);
}

void TForm_Main::FormDestroy() {
    MainSettings settings;
    settings.addressFont = ComboBox_FontSize->currentIndex();
    settings.destination = destinationEdits().texts();
    settings.items = {Edit_G1->text(), Edit_G2->text(), Edit_G3->text()};
    settings.sender = senderEdits().texts();
    settings.paperKind = ComboBox_SEL->currentIndex();
    settings.slipNumber = NumEdit_ASlipno->Text();
    settings.quantity = NumEdit_1->Text();
    settings.unitPrice = NumEdit_2->Text();
    settings.amount = NumEdit_3->Text();
    settings.shipping = NumEdit_11->Text();
    settings.total = NumEdit_12->Text();
    settings.receiptNumber = NumEdit_ASlipno_31->Text();
    settings.receiptAmount = NumEdit_31->Text();
    settings.receiptNote = Edit_31->text();
    settings.orderMailReader = CheckBox_MailReader->isChecked();
    settings.postalFill = CheckBox_ZipToAddress->isChecked();
    writeInvoiceSettings(settings);
    writeMainSettings(IniFile(settingsPath()), settings);
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    // Whichever way the window closes, the settings are written once; an error is shown and
    // the program still ends.
    if (shown_ && !settingsWritten_) {
        settingsWritten_ = true;
        runGuarded(*prompter_, [this] { FormDestroy(); });
    }
    event->accept();
}

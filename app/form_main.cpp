#include "app/form_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "app/app_title.h"
#include "app/date_picker.h"
#include "app/form_slip97y_prn.h"
#include "app/guarded.h"
#include "app/japanese_ui.h"
#include "app/limited_line_edit.h"
#include "app/message_box_prompter.h"
#include "app/printer_setup_dialog.h"
#include "import/address_warning.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// 670 pixels outside the frame, as the window was designed, is 636 inside it.
constexpr QSize kClientSize(677, 636);
const QColor kEmptyPasteBoxColor(192, 192, 192);

}  // namespace

TForm_Main::TForm_Main(Prompter* prompter, PrinterSetupDialog* printerSetup, QWidget* parent)
    : QWidget(parent) {
    if (prompter == nullptr) {
        ownPrompter_ = std::make_unique<MessageBoxPrompter>(this, appTitle());
        prompter = ownPrompter_.get();
    }
    prompter_ = prompter;
    printerSetup_ = printerSetup;

    setObjectName(u"Form_Main"_s);
    setFont(uiFontOfPixels(16));
    setFixedSize(kClientSize);

    createPasteBox();
    createDestination();
    createSender();
    createItemsAndPrinting();
    createDocumentGroups();
    createGuidanceAndKeys();
    createHiddenState();
    createMailReaderControls();
    createPostalControls();
    createInvoiceControls();
    setTabOrderOfFields();
    connectHandlers();
    connectPrintHandlers();
    connectSenderHandlers();
    connectTransferHandlers();
    connectLinkHandlers();
    connectKeyHandlers();
    connectPrinterHandlers();
    connectDocumentHandlers();
    connectPreviewHandlers();
    connectMailReaderHandlers();
    connectPostalHandlers();
    connectOrderListHandlers();
    connectInvoiceHandlers();
    Memo1Change();
}

// Defined here rather than in the header because the unique_ptr to PrinterSetupDialog needs the
// complete type to delete it.
TForm_Main::~TForm_Main() = default;

void TForm_Main::connectHandlers() {
    connect(BitBtn_CLS, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_CLSClick));
    connect(BitBtn_MemoCLS, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_MemoCLSClick));
    connect(SpeedButton_F[1], &QToolButton::clicked, this,
            guarded(&TForm_Main::SpeedButton_F2Click));
    connect(Memo1, &QPlainTextEdit::textChanged, this, guarded(&TForm_Main::Memo1Change));
}

void TForm_Main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        // Set before the call, so a show event arriving while FormShow runs, or after it failed,
        // does not start it again.
        shown_ = true;
        runGuarded(*prompter_, [this] { FormShow(); });
    }
}

void TForm_Main::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // The zero timer runs once control is back in the event loop, after this paint event has
        // ended. With this as its context, it does not fire if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            applyPendingPrinter();
            startLoadingPostal();
        });
    }
}

void TForm_Main::applyPendingPrinter() {
    // Nothing happens unless startup left a printer waiting. An error is reported by runGuarded,
    // so the postal loading that follows still starts.
    if (printerPending_) {
        runGuarded(*prompter_, [this] { SpeedButton_PRNSETClick(); });
    }
}

void TForm_Main::FormShow() {
    setWindowTitle(u"rivo　送り状印刷　< (定型封筒等　ｲﾝｸｼﾞｪｯﾄ/ﾚｰｻﾞｰﾌﾟﾘﾝﾀ対応)　> ver1.13"_s);
    DateTimePicker_1->setDateTime(QDateTime::currentDateTime());
    // The issue dates of the delivery note and the receipt start each run at the same day.
    DateTimePicker_ASLP_DATE->setDate(DateTimePicker_1->date());
    DateTimePicker_31->setDate(DateTimePicker_1->date());
    Label_CurrentDir->setText(
        QDir::toNativeSeparators(filesFolder_.isEmpty() ? QDir::currentPath() : filesFolder_));
    Label_Prn_Top->clear();
    Label_Prn_Left->clear();
    setDesignedSize();
    Edit_Cls();
    Edit_Cls_My();
    Memo1->clear();
    clearWrapBox();
    ReadSettings(settingsPath());
    // The stored paper kind chooses its printer and its group as if the operator had chosen it.
    // A broken registration is reported and the window still comes up ready to work. Making the
    // printer current waits until the window is on screen (SpeedButton_PRNSETClick).
    startingUp_ = true;
    runGuarded(*prompter_, [this] {
        ComboBox_SELChange();
        SpeedButton_PRNSETClick();
    });
    startingUp_ = false;

    StatusBar1->showMessage(u"  "_s);
    for (int i = 0; i < 12; ++i) {
        SpeedButton_F[i]->setEnabled(false);
        SpeedButton_F[i]->setText(u"F%1"_s.arg(i + 1));
    }
    SpeedButton_F[1]->setText(u"中止"_s);
    SpeedButton_F[1]->setEnabled(true);
    SpeedButton_F[10]->setText(u"印刷"_s);
    SpeedButton_F[10]->setEnabled(true);
    showFunctionButton(9, u"一括印刷"_s, u"複数の注文をまとめて印刷します"_s);
    // The caption fits the 55-pixel button in half-width kana.
    showFunctionButton(12, u"ﾌﾟﾚﾋﾞｭｰ"_s, u"印刷する内容を画面で確かめます"_s);
    // The window is not active yet and the focus given here arrives with the keyboard: enter the
    // field now, so that its guidance shows from the first paint.
    Edit_Zip->setFocus();
    Edit_ZipEnter(Edit_Zip);
}

void TForm_Main::showFunctionButton(int key, const QString& caption, const QString& hint) {
    // Takes the number printed on the key, 1 to 12, while the array counts from 0: key 9 is
    // SpeedButton_F[8].
    QToolButton* button = SpeedButton_F[key - 1];
    button->setText(caption);
    button->setToolTip(hint);
    button->setEnabled(true);
}

void TForm_Main::setDesignedSize() {
    setFixedSize(kClientSize);
}

AddressEdits TForm_Main::destinationEdits() const {
    return {Edit_Zip, Edit_Add1, Edit_Add2, Edit_Custo1, Edit_tel};
}

AddressEdits TForm_Main::senderEdits() const {
    return {Edit_MyZip, Edit_MyADD1, Edit_MyADD2, Edit_My, Edit_MyTEL};
}

void TForm_Main::Edit_Cls() {
    Label_Warning->clear();
    for (LimitedLineEdit* edit : {Edit_Zip, Edit_Add1, Edit_Add2, Edit_Custo1, Edit_tel}) {
        edit->clear();
    }
}

void TForm_Main::Edit_Warning() {
    Label_Warning->setText(addressWarning(Edit_Add1->text()));
}

void TForm_Main::Edit_Cls_My() {
    for (LimitedLineEdit* edit : {Edit_MyZip, Edit_MyADD1, Edit_MyADD2, Edit_My, Edit_MyTEL}) {
        edit->clear();
    }
}

void TForm_Main::BitBtn_CLSClick() {
    if (prompter_->ask(u"お届け先をクリアますか?"_s)) {
        // Once the operator confirms, the undo point is dropped too, so a cleared destination
        // cannot be brought back by undo. Declining leaves both untouched.
        forgetUndoPoint();
        Edit_Cls();
    }
}

void TForm_Main::BitBtn_MemoCLSClick() {
    Memo1->clear();
    clearWrapBox();
    Memo1Change();
}

void TForm_Main::SpeedButton_F2Click() {
    if (prompter_->ask(u"終了しますか?"_s)) {
        close();
    } else {
        Edit_Zip->setFocus();
    }
}

void TForm_Main::Memo1Change() {
    QPalette palette = Memo1->palette();
    // The normal colour comes from the window's palette, not from Memo1, whose own base colour may
    // already be the grey set by an earlier call.
    const QColor normal = QWidget::palette().color(QPalette::Base);
    palette.setColor(QPalette::Base, Memo1->document()->isEmpty() ? kEmptyPasteBoxColor : normal);
    Memo1->setPalette(palette);
}

// Builds the controls of the main window at their fixed places.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include "app/button_picture.h"
#include "app/date_picker.h"
#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/pixel_font.h"
#include "controls/num_edit.h"
#include "print/offset_units.h"
#include "print/paper_kind.h"
#include "print/wrap_box_measure.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the regions, the guidance line and the status bar, so that they line up at the right
// edge.
constexpr int kWindowWidth = 677;

// The parent owns the new widget and deletes it. The geometry is relative to that parent, and no
// layout moves the widget later. The name is copied into a QString, so a temporary buffer will do
// for it.
template <typename Widget>
Widget* place(QWidget* parent, const char* name, QRect geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, QPoint at) {
    // The label is sized for the font it has at this moment. A caller that enlarges the font
    // afterwards has to see to the size again, as createSender does.
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

// A caption that ends just before field, where a caption at a fixed place would run under it.
QLabel* captionLeftOf(QWidget* field, const QString& text, int top) {
    // Placed at the left edge first, because its width is known only once caption has sized it.
    // For a field at x = 140 and a label 15 pixels wide, the move gives 140 - 15 - 1 = 124, which
    // leaves one free pixel before the field.
    QLabel* label = caption(field->parentWidget(), text, QPoint(0, top));
    label->move(field->x() - label->width() - 1, top);
    return label;
}

// Labels draw with WindowText, buttons with ButtonText and entry fields with Text. Setting all
// three lets one helper serve each of these kinds of widget.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Picture buttons are tab stops only where the window's keyboard flow says so. The picture is
// one of the program's own (app/pictures/<picture>.svg).
QPushButton* pictureButton(QWidget* parent, const char* name, QRect geometry,
                           const QString& picture) {
    auto* button = place<QPushButton>(parent, name, geometry);
    button->setIcon(QIcon(buttonPicture(picture)));
    button->setIconSize(geometry.size() - QSize(10, 10));
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// A full-width strip of the window. The strips are stacked by hand: 0 + 130 = 130, 130 + 157 =
// 287, 287 + 135 = 422, 422 + 154 = 576, where the guidance line begins. Changing one height means
// moving the tops of everything below it.
QFrame* region(QWidget* parent, const char* name, int top, int height) {
    auto* panel = place<QFrame>(parent, name, QRect(0, top, kWindowWidth, height));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

// A limit of 0 means no limit. imeOff keeps the input method away from the field; the postal code
// and telephone fields use it, while names and addresses need the input method for Japanese text.
LimitedLineEdit* lineEdit(QWidget* parent, const char* name, QRect geometry, int limit,
                          bool imeOff) {
    auto* edit = place<LimitedLineEdit>(parent, name, geometry);
    edit->setEntryLimit(limit);
    edit->setAttribute(Qt::WA_InputMethodEnabled, !imeOff);
    return edit;
}

TNumEdit* numericField(QWidget* parent, const char* name, QRect geometry) {
    auto* field = place<TNumEdit>(parent, name, geometry);
    field->setErrorBeep(false);
    return field;
}

// The delivery note's computed fields: shown, never typed into.
void makeComputedField(TNumEdit* field, const QColor& color) {
    field->setReadOnly(true);
    field->setTabStop(false);
    field->setColor(color);
    field->setCtl3D(false);
    field->setBottomMargin(3);
}

// The delivery note and the receipt each get a picker of their own at the same spot in their
// group, so the two dates are independent.
DatePicker* issueDatePicker(QWidget* parent, const char* name) {
    auto* picker = place<DatePicker>(parent, name, QRect(6, 14, 97, 21));
    picker->setToolTip(u"発行日として、印字されます。"_s);
    return picker;
}

void horizontalRule(QWidget* group, int top) {
    auto* rule = new QFrame(group);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // Six pixels stay free at each end: a group 345 wide gets a rule of 333. The width is read
    // once, so the group must have its geometry before this call.
    rule->setGeometry(6, top, group->width() - 12, 2);
}

// Holds a value as label text that the operator never sees; other methods read and write it
// through text() and setText().
QLabel* hiddenLabel(QWidget* parent, const char* name) {
    auto* label = place<QLabel>(parent, name, QRect());
    label->hide();
    return label;
}

}  // namespace

void TForm_Main::createPasteBox() {
    Panel3 = region(this, "Panel3", 0, 130);

    Memo1 = place<QPlainTextEdit>(Panel3, "Memo1", QRect(114, 4, 474, 108));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setAutoFillBackground(true);
    Memo1->setToolTip(
        u"ここにお届け先の住所、お名前等のテキストを貼り付けると、お届け先欄に転送が可能です　(15行以内に収まるようにして下さい)"_s);

    Label8 = place<QLabel>(Panel3, "Label8", QRect(114, 116, 474, 13));
    Label8->setText(
        u"↑↑ここクリップボードから貼り付けが、可能です　(　15行以内に収めてください　)↑↑"_s);
    setPixelFont(Label8, 11, true);
    setTextColor(Label8, Qt::gray);

    BitBtn_1 = pictureButton(Panel3, "BitBtn_1", QRect(55, 23, 39, 39), u"transfer"_s);
    BitBtn_1->setToolTip(u"お届け先にテキストデータを転送します"_s);
    setPixelFont(caption(Panel3, u"テキスト転送"_s, QPoint(30, 66)), 12);

    BitBtn_WebHelp = pictureButton(Panel3, "BitBtn_WebHelp", QRect(610, 23, 39, 39), u"help"_s);

    BitBtn_SendMail = place<QPushButton>(Panel3, "BitBtn_SendMail", QRect(601, 67, 60, 20));
    BitBtn_SendMail->setText(u"E-Mail"_s);
    setPixelFont(BitBtn_SendMail, 12);

    BitBtn_MemoCLS =
        pictureButton(Panel3, "BitBtn_MemoCLS", QRect(610, 90, 39, 21), u"clear_memo"_s);
    BitBtn_MemoCLS->setIconSize(QSize(16, 16));
    BitBtn_MemoCLS->setToolTip(u"メモをクリアします"_s);
    setPixelFont(caption(Panel3, u"Memoｸﾘｱ"_s, QPoint(608, 113)), 11);
}

QPlainTextEdit* TForm_Main::Memo2() {
    if (wrapBox_ == nullptr) {
        // The box the transfer measures its rows for (wrap_box_measure.h); it only keeps them.
        wrapBox_ = place<QPlainTextEdit>(Panel3, "Memo2", QRect(0, 0, kWrapBoxWidth, 100));
        wrapBox_->hide();
        wrapBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        wrapBox_->setFont(wrapBoxFont());
        wrapBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        wrapBox_->setLineWidth(kWrapBoxBorder);
        wrapBox_->document()->setDocumentMargin(kWrapBoxMargin);
    }
    return wrapBox_;
}

void TForm_Main::clearWrapBox() {
    if (wrapBox_ != nullptr) {
        wrapBox_->clear();
    }
}

void TForm_Main::createDestination() {
    Panel1 = region(this, "Panel1", 130, 157);

    Label_1 = place<QLabel>(Panel1, "Label_1", QRect(18, 6, 90, 18));
    Label_1->setText(u"お届け先"_s);
    setPixelFont(Label_1, 16, true);

    // Captions stand four pixels below the top of their field to sit level with its text: 29
    // against 25, 53 against 49, and so on in steps of 24. Moving a row means changing both
    // numbers.
    caption(Panel1, u"郵便番号"_s, QPoint(40, 29));
    caption(Panel1, u"おところ①"_s, QPoint(30, 53));
    caption(Panel1, u"おところ②"_s, QPoint(30, 77));
    caption(Panel1, u"おなまえ"_s, QPoint(40, 101));
    caption(Panel1, u"でんわ"_s, QPoint(56, 125));

    // The limit binds what the operator enters. Text put in by setText, as the transfer and the
    // settings do, is not cut to it.
    Edit_Zip = lineEdit(Panel1, "Edit_Zip", QRect(114, 25, 103, 24), 16, true);
    // To the right end of the region: the warning takes 390 pixels in the window's face.
    Label_Warning = place<QLabel>(Panel1, "Label_Warning", QRect(220, 31, 455, 16));
    setPixelFont(Label_Warning, 13);
    setTextColor(Label_Warning, Qt::red);
    Edit_Add1 = lineEdit(Panel1, "Edit_Add1", QRect(114, 49, 440, 24), 0, false);
    Edit_Add2 = lineEdit(Panel1, "Edit_Add2", QRect(114, 73, 440, 24), 0, false);
    Edit_Custo1 = lineEdit(Panel1, "Edit_Custo1", QRect(114, 97, 360, 24), 80, false);
    Edit_tel = lineEdit(Panel1, "Edit_tel", QRect(114, 121, 140, 24), 0, true);

    BitBtn_CLS =
        pictureButton(Panel1, "BitBtn_CLS", QRect(610, 60, 39, 39), u"clear_destination"_s);
    setPixelFont(caption(Panel1, u"お届け先ｸﾘｱ"_s, QPoint(596, 102)), 11);
}

// Has to run before connectSenderHandlers, which needs these widgets. That order also keeps
// construction quiet: the first addTab makes its tab current and emits currentChanged, which would
// otherwise load a sender file before the window is ready.
void TForm_Main::createSender() {
    Panel2 = region(this, "Panel2", 287, 135);

    PageControl_My = place<QTabBar>(Panel2, "PageControl_My", QRect(114, 1, 440, 19));
    // The captions count from 1 but the tab indexes from 0, so the tab captioned 10 has index 9.
    // The index, not the caption, picks the sender file.
    for (int tab = 1; tab <= 10; ++tab) {
        PageControl_My->addTab(u"依頼主%1"_s.arg(tab));
    }
    PageControl_My->setExpanding(false);
    PageControl_My->setUsesScrollButtons(true);
    // The tabs scroll with their arrows by mouse; Tab walks past them.
    for (QToolButton* arrow : PageControl_My->findChildren<QToolButton*>()) {
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    PageControl_My->setFocusPolicy(Qt::StrongFocus);
    setPixelFont(PageControl_My, 12);
    PageControl_My->setToolTip(
        u"依頼主番号ごとに登録してください。　登録後切り替えが可能になります。"_s);

    CheckBox_My = place<QCheckBox>(Panel2, "CheckBox_My", QRect(18, 3, 97, 17));
    CheckBox_My->setText(u"ご依頼主"_s);
    CheckBox_My->setChecked(true);
    CheckBox_My->setToolTip(u"チェックをはずすとご依頼主を印字しません"_s);

    const QColor senderGrey = Qt::gray;
    for (auto [text, top] : {std::pair{u"郵便番号"_s, 25}, std::pair{u"おところ"_s, 47},
                             std::pair{u"おなまえ"_s, 91}, std::pair{u"でんわ"_s, 113}}) {
        QLabel* label = caption(Panel2, text, QPoint(40, top));
        setPixelFont(label, 15);
        setTextColor(label, senderGrey);
        // caption sized the label for the default font. After the change to 15 pixels it must be
        // measured again, or the larger text could be cut off.
        label->adjustSize();
    }
    // Rows are 22 pixels apart and fields 23 high, so neighbours share one pixel row: the first
    // ends at 22 + 23 = 45 and the second starts at 44.
    Edit_MyZip = lineEdit(Panel2, "Edit_MyZip", QRect(114, 22, 78, 23), 8, true);
    Edit_MyADD1 = lineEdit(Panel2, "Edit_MyADD1", QRect(114, 44, 440, 23), 0, false);
    Edit_MyADD2 = lineEdit(Panel2, "Edit_MyADD2", QRect(114, 66, 440, 23), 0, false);
    Edit_My = lineEdit(Panel2, "Edit_My", QRect(114, 88, 360, 23), 80, false);
    Edit_MyTEL = lineEdit(Panel2, "Edit_MyTEL", QRect(114, 110, 140, 23), 0, true);
    for (LimitedLineEdit* edit : {Edit_MyZip, Edit_MyADD1, Edit_MyADD2, Edit_My, Edit_MyTEL}) {
        setPixelFont(edit, 15);
        setTextColor(edit, senderGrey);
    }

    BitBtn_My = pictureButton(Panel2, "BitBtn_My", QRect(610, 49, 39, 39), u"save_sender"_s);
    // Overrides the click-only focus of pictureButton, because this button is the last stop in
    // setTabOrderOfFields.
    BitBtn_My->setFocusPolicy(Qt::StrongFocus);
    BitBtn_My->setToolTip(u"ご依頼主を保存します"_s);
    setPixelFont(caption(Panel2, u"ご依頼主登録"_s, QPoint(592, 92)), 11);
}

// Also creates the two document groups, empty and hidden. createDocumentGroups fills them and
// therefore has to come later.
void TForm_Main::createItemsAndPrinting() {
    Panel4 = region(this, "Panel4", 422, 154);

    Label_Font2 = place<QLabel>(Panel4, "Label_Font2", QRect(314, 9, 40, 18));
    Label_Font2->setText(u"品名"_s);
    setPixelFont(Label_Font2, 16, true);

    Edit_G1 = lineEdit(Panel4, "Edit_G1", QRect(355, 6, 270, 24), 30, false);
    Edit_G1->setToolTip(u"30文字入力可"_s);
    Edit_G2 = lineEdit(Panel4, "Edit_G2", QRect(355, 31, 270, 24), 30, false);
    Edit_G3 = lineEdit(Panel4, "Edit_G3", QRect(355, 51, 270, 24), 30, false);

    // 18 pixels higher than designed, into the free room of the region, for the offsets' unit.
    GroupBox1 = place<QGroupBox>(Panel4, "GroupBox1", QRect(12, 3, 285, 148));
    GroupBox1->setTitle(u"プリンタセット"_s);
    setPixelFont(GroupBox1, 12);
    // The three lines differ only in name and height, so what they share is set here once.
    // Click-only focus keeps them out of the Tab walk.
    auto printerLine = [this](const char* name, int top) {
        auto* combo = place<QComboBox>(GroupBox1, name, QRect(6, top, 271, 21));
        // A line of text with its list, as the printer shows it; nothing reads what is typed.
        combo->setEditable(true);
        combo->setFocusPolicy(Qt::ClickFocus);
        combo->setAutoFillBackground(true);
        QPalette palette = combo->palette();
        // Gives the text area the button colour, so that the line looks like part of the box and
        // not like a field to fill in.
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        combo->setPalette(palette);
        return combo;
    };
    // At 38 and 54 the paper size and source lines overlapped by five pixels and the source
    // line cut the paper size: each stands two pixels further out.
    ComboBox1 = printerLine("ComboBox1", 14);
    ComboBox2 = printerLine("ComboBox2", 36);
    ComboBox3 = printerLine("ComboBox3", 56);

    caption(GroupBox1, u"用紙選択"_s, QPoint(6, 83));
    ComboBox_SEL = place<QComboBox>(GroupBox1, "ComboBox_SEL", QRect(75, 77, 194, 23));
    // The settings file keeps the chosen entry as its index. Reordering these texts would make an
    // index stored earlier point at a different paper.
    ComboBox_SEL->addItems(paperKindTexts());
    ComboBox_SEL->setMaxVisibleItems(9);
    ComboBox_SEL->setFocusPolicy(Qt::StrongFocus);
    setPixelFont(ComboBox_SEL, 15);

    const QColor navy(0, 0, 128);
    BitBtn_PrnSet2 = place<QPushButton>(GroupBox1, "BitBtn_PrnSet2", QRect(6, 104, 74, 22));
    BitBtn_PrnSet2->setText(u"余白調整"_s);
    BitBtn_PrnSet2->setToolTip(u"印刷する用紙の上余白、左余白を調整します"_s);
    BitBtn_PrnSet = place<QPushButton>(GroupBox1, "BitBtn_PrnSet", QRect(115, 104, 161, 22));
    BitBtn_PrnSet->setText(u"セットするプリンタを登録"_s);
    BitBtn_PrnSet->setToolTip(u"送り状ごとに使用にするプリンタをセットします"_s);
    for (QPushButton* button : {BitBtn_PrnSet2, BitBtn_PrnSet}) {
        button->setFocusPolicy(Qt::ClickFocus);
        setPixelFont(button, 12);
        setTextColor(button, navy);
    }
    // The two offsets stand one above the other in the gap between the buttons: the left button
    // ends at 6 + 74 = 80, the labels cover 82 to 114 and the right button starts at 115.
    // ReadSettings fills them.
    Label_Prn_Top = place<QLabel>(GroupBox1, "Label_Prn_Top", QRect(82, 99, 32, 13));
    Label_Prn_Left = place<QLabel>(GroupBox1, "Label_Prn_Left", QRect(82, 114, 32, 13));
    for (QLabel* label : {Label_Prn_Top, Label_Prn_Left}) {
        setPixelFont(label, 11, false, u"Verdana"_s);
        setTextColor(label, navy);
    }
    Label_PrnUnit = place<QLabel>(GroupBox1, "Label_PrnUnit", QRect(6, 128, 271, 14));
    Label_PrnUnit->setText(u"余白（上・左）の単位: %1"_s.arg(offsetUnitText()));
    setPixelFont(Label_PrnUnit, 11);
    setTextColor(Label_PrnUnit, navy);

    // Both groups start at the same point and would cover each other, so at most one should be
    // shown at a time. Both begin hidden.
    GroupBox_2 = place<QGroupBox>(Panel4, "GroupBox_2", QRect(300, 73, 345, 79));
    GroupBox_2->setTitle(u"納品書用"_s);
    GroupBox_2->hide();
    GroupBox_3 = place<QGroupBox>(Panel4, "GroupBox_3", QRect(300, 73, 306, 69));
    GroupBox_3->setTitle(u"領収書用"_s);
    GroupBox_3->hide();
    for (QGroupBox* group : {GroupBox_2, GroupBox_3}) {
        setPixelFont(group, 12);
    }
}

// Needs GroupBox_2 and GroupBox_3 with their final geometry, since the widgets become their
// children and the rules take their width from them.
void TForm_Main::createDocumentGroups() {
    QWidget* note = GroupBox_2;
    DateTimePicker_ASLP_DATE = issueDatePicker(note, "DateTimePicker_ASLP_DATE");
    NumEdit_ASlipno = numericField(note, "NumEdit_ASlipno", QRect(140, 14, 65, 21));
    captionLeftOf(NumEdit_ASlipno, u"No"_s, 18);
    NumEdit_ASlipno->setComma(false);
    horizontalRule(note, 36);
    // Holds the address of each member pointer, so the loop can store the new field straight into
    // the member. A further amount needs a row here, a place in amountLeft and a higher loop
    // count.
    const struct {
        TNumEdit** field;
        const char* name;
        QString label;
    } amounts[] = {
        {&NumEdit_1, "NumEdit_1", u"数量 "_s},      {&NumEdit_2, "NumEdit_2", u"単価 "_s},
        {&NumEdit_3, "NumEdit_3", u"税込金額"_s},   {&NumEdit_11, "NumEdit_11", u"送料"_s},
        {&NumEdit_12, "NumEdit_12", u"合計金額"_s},
    };
    // Left edges set by hand, not at an even step. With fields 66 wide the first two touch, 6 + 66
    // = 72, and the last ends at 273 + 66 = 339, inside the group's 345.
    const int amountLeft[] = {6, 72, 139, 208, 273};
    for (int i = 0; i < 5; ++i) {
        caption(note, amounts[i].label, QPoint(amountLeft[i], 40));
        *amounts[i].field = numericField(note, amounts[i].name, QRect(amountLeft[i], 53, 66, 21));
    }
    // Only after the loop, which is what fills these member pointers. The total gets a different
    // colour from the amount, so the two stand apart.
    makeComputedField(NumEdit_3, palette().color(QPalette::Button));
    makeComputedField(NumEdit_12, palette().color(QPalette::ToolTipBase));

    QWidget* receipt = GroupBox_3;
    DateTimePicker_31 = issueDatePicker(receipt, "DateTimePicker_31");
    caption(receipt, u"金額"_s, QPoint(114, 18));
    NumEdit_31 = numericField(receipt, "NumEdit_31", QRect(141, 14, 67, 21));
    caption(receipt, u"No"_s, QPoint(218, 18));
    // Ends at 234 + 65 = 299, level with the note field below it at 28 + 271 = 299. Keep the two
    // in step when either is moved.
    NumEdit_ASlipno_31 = numericField(receipt, "NumEdit_ASlipno_31", QRect(234, 14, 65, 21));
    NumEdit_ASlipno_31->setComma(false);
    horizontalRule(receipt, 36);
    caption(receipt, u"但"_s, QPoint(9, 46));
    Edit_31 = lineEdit(receipt, "Edit_31", QRect(28, 42, 271, 21), 30, false);
    Edit_31->setToolTip(u"但し書きを入力できます。"_s);
}

void TForm_Main::createGuidanceAndKeys() {
    Panel_HelpMess = place<QLabel>(this, "Panel_HelpMess", QRect(0, 576, kWindowWidth, 30));
    Panel_HelpMess->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The label paints the tooltip background set below only because auto-fill is on; without it
    // the window's own background would show through.
    Panel_HelpMess->setAutoFillBackground(true);
    Panel_HelpMess->setBackgroundRole(QPalette::ToolTipBase);
    Panel_HelpMess->setForegroundRole(QPalette::ToolTipText);
    Panel_HelpMess->setIndent(8);

    Panel_Fnc = region(this, "Panel_Fnc", 606, 28);
    // Three groups of four, with ten pixels between groups: the fourth button ends at 165 + 55 =
    // 220 and the fifth starts at 230.
    constexpr std::array<int, 12> kKeyLeft{0, 55, 110, 165, 230, 285, 340, 395, 460, 515, 570, 625};
    for (int i = 0; i < 12; ++i) {
        const QByteArray name = "SpeedButton_F" + QByteArray::number(i + 1);
        auto* button =
            place<QToolButton>(Panel_Fnc, name.constData(), QRect(kKeyLeft[i], 1, 55, 26));
        button->setAutoRaise(true);
        // Clicking a key button leaves the focus in the field being edited, as pressing the real
        // key would.
        button->setFocusPolicy(Qt::NoFocus);
        setPixelFont(button, 12);
        SpeedButton_F[i] = button;
    }
    // The array counts from 0 while the object names count from 1, so this is SpeedButton_F11.
    SpeedButton_F[10]->setToolTip(u"プリンタセットされているプリンタにゆうパック送り状を印刷"_s);

    StatusBar1 = place<QStatusBar>(this, "StatusBar1", QRect(0, 634, kWindowWidth, 2));
    StatusBar1->setSizeGripEnabled(false);
}

// Widgets that are never laid out, serving as storage. Label_CurrentDir holds the folder in which
// the sender files and the settings file are looked up, so it must be filled before either is
// read.
void TForm_Main::createHiddenState() {
    Label_CurrentDir = hiddenLabel(this, "Label_CurrentDir");
    Label_PrinterIndex = hiddenLabel(this, "Label_PrinterIndex");
    Label_dpix = hiddenLabel(this, "Label_dpix");
    Label_dpiy = hiddenLabel(this, "Label_dpiy");
    // Carries the regular style of the slip texts.
    Label_Font1 = hiddenLabel(this, "Label_Font1");

    DateTimePicker_1 = place<QDateTimeEdit>(this, "DateTimePicker_1", QRect());
    DateTimePicker_1->hide();
    CheckBox_Date_1 = place<QCheckBox>(this, "CheckBox_Date_1", QRect());
    CheckBox_Date_1->setText(u"日付"_s);
    CheckBox_Date_1->setChecked(true);
    CheckBox_Date_1->hide();

    ComboBox_FontSize = place<QComboBox>(this, "ComboBox_FontSize", QRect());
    // The settings keep the index, not the size: a stored 1 means the entry 11. Adding an entry
    // anywhere but at the end would shift the stored choices.
    ComboBox_FontSize->addItems({u"10"_s, u"11"_s, u"12"_s});
    ComboBox_FontSize->hide();
}

void TForm_Main::setTabOrderOfFields() {
    // The fields of the delivery-note and receipt groups come in only while their group shows.
    const QList<QWidget*> order{
        Edit_Zip,
        Edit_Add1,
        Edit_Add2,
        Edit_Custo1,
        Edit_tel,
        Edit_G1,
        Edit_G2,
        Edit_G3,
        ComboBox_SEL,
        DateTimePicker_ASLP_DATE,
        NumEdit_ASlipno,
        NumEdit_1,
        NumEdit_2,
        NumEdit_3,
        NumEdit_11,
        NumEdit_12,
        DateTimePicker_31,
        NumEdit_31,
        NumEdit_ASlipno_31,
        Edit_31,
        BitBtn_SendMail,
        PageControl_My,
        CheckBox_My,
        Edit_MyZip,
        Edit_MyADD1,
        Edit_MyADD2,
        Edit_My,
        Edit_MyTEL,
        BitBtn_My,
    };
    // Each call places one widget directly after its predecessor, so the pairs must run from first
    // to last. All the create methods have to be done by then, because the list copies the member
    // pointers as they are now.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

#include "controls/num_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize kInitialSize(121, 20);
constexpr int kSunkenFrame = 2;
constexpr int kFlatFrame = 1;

constexpr Qt::KeyboardModifiers kModifierMask =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Characters of Ctrl+A, Ctrl+C, Backspace, Ctrl+V and Ctrl+X: their keys were handled already.
constexpr char16_t kHandledControlChars[] = {1, 3, 8, 22, 24};
constexpr char16_t kEnterChar = 13;
constexpr char16_t kEscapeChar = 27;

// The characters a key types, as a Windows keyboard delivers them: Ctrl with a letter gives its
// control character, Alt gives none, Enter and Backspace give 13 and 8. Escape types only when
// the field claims it; otherwise it is left to the window, as Tab always is.
QString typedCharacters(const QKeyEvent& event, bool claimEscape) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & kModifierMask;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    const int key = event.key();
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return QString(QChar(char16_t(key - Qt::Key_A + 1)));
        }
        return {};
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(kEnterChar));
        case Qt::Key_Backspace:
            return QString(QChar(u'\b'));
        case Qt::Key_Escape:
            return claimEscape ? QString(QChar(kEscapeChar)) : QString();
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return {};
        default:
            return event.text();
    }
}

bool isAnyOf(int key, std::initializer_list<int> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Keys of the field's own table and plain typing: window shortcuts must not take them away.
bool isEditingKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & kModifierMask;
    const int key = event.key();
    if (modifiers == Qt::ControlModifier) {
        return isAnyOf(key, {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X});
    }
    if (modifiers == Qt::NoModifier &&
        isAnyOf(key,
                {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left,
                 Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete})) {
        return true;
    }
    const QString text = event.text();
    return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && !text.isEmpty() &&
           text.at(0).isPrint();
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent)
    : QWidget(parent), model_([this](const QString& line) { return textWidth(line); }) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    createEditPopup();
    popupMenu_ = editPopup_;
    resize(kInitialSize);
    frameChanged();
    fontChanged();
}

TNumEdit::~TNumEdit() = default;

// ---- value and settings ----

void TNumEdit::setText(const QString& text) {
    model_.setText(text);
    refresh();
}

void TNumEdit::setIntegerLength(int length) {
    model_.setIntegerLength(length);
    refresh();
}

void TNumEdit::setDecimalLength(int length) {
    model_.setDecimalLength(length);
    refresh();
}

void TNumEdit::setDecimalFixed(bool fixed) {
    model_.setDecimalFixed(fixed);
    refresh();
}

void TNumEdit::setMinus(bool allowed) {
    model_.setMinus(allowed);
    refresh();
}

void TNumEdit::setComma(bool grouped) {
    model_.setComma(grouped);
    refresh();
}

void TNumEdit::setLeftMark(const QString& mark) {
    model_.setLeftMark(mark);
    refresh();
}

void TNumEdit::setRightMark(const QString& mark) {
    model_.setRightMark(mark);
    refresh();
}

void TNumEdit::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    refresh();
}

void TNumEdit::setVertAlignment(TVertAlignment alignment) {
    vertAlignment_ = alignment;
    refresh();
}

void TNumEdit::setLeftMargin(int pixels) {
    model_.setLeftMargin(pixels);
    refresh();
}

void TNumEdit::setRightMargin(int pixels) {
    model_.setRightMargin(pixels);
    refresh();
}

void TNumEdit::setTopMargin(int pixels) {
    model_.setTopMargin(pixels);
    AdjustHeight();
    refresh();
}

void TNumEdit::setBottomMargin(int pixels) {
    model_.setBottomMargin(pixels);
    AdjustHeight();
    refresh();
}

void TNumEdit::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustHeight();
    refresh();
}

void TNumEdit::setBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    frameChanged();
}

void TNumEdit::setCtl3D(bool sunken) {
    ctl3D_ = sunken;
    frameChanged();
}

void TNumEdit::setAutoSelect(bool select) {
    autoSelect_ = select;
    update();
}

QColor TNumEdit::DisabledColor() const {
    return disabledColor_.isValid() ? disabledColor_
                                    : palette().color(QPalette::Disabled, QPalette::Text);
}

void TNumEdit::setDisabledColor(const QColor& color) {
    disabledColor_ = color;
    update();
}

QColor TNumEdit::Color() const {
    return color_.isValid() ? color_ : palette().color(QPalette::Active, QPalette::Base);
}

void TNumEdit::setColor(const QColor& color) {
    color_ = color;
    update();
}

// ---- operations ----

void TNumEdit::Clear() {
    model_.Clear();
    refresh();
}

void TNumEdit::ClearSelect() {
    model_.ClearSelect();
    update();
}

void TNumEdit::ClearSelection() {
    if (model_.HasSelection()) {
        Clear();
    }
}

void TNumEdit::SelectAll() {
    model_.SelectAll();
    update();
}

void TNumEdit::CopyToClipboard() const {
    if (model_.HasSelection()) {
        QGuiApplication::clipboard()->setText(model_.ClipboardText());
    }
}

void TNumEdit::CutToClipboard() {
    if (!model_.HasSelection()) {
        return;
    }
    CopyToClipboard();
    Clear();
    Q_EMIT OnChange();
}

void TNumEdit::PasteFromClipboard() {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard == nullptr || !clipboard->hasText()) {
        return;
    }
    model_.Paste(clipboard->text());
    refresh();
    Q_EMIT OnChange();
}

void TNumEdit::Undo() {
    if (model_.Undo()) {
        refresh();
        Q_EMIT OnChange();
    }
}

void TNumEdit::afterEdit(NumEditResult result) {
    // A refused character may still have emptied a selected value first.
    refresh();
    if (result == NumEditResult::Changed) {
        Q_EMIT OnChange();
    } else if (result == NumEditResult::Refused) {
        refuse();
    }
}

void TNumEdit::refuse() {
    if (errorBeep_) {
        QApplication::beep();
        Q_EMIT beeped();
    }
}

void TNumEdit::queueFocusMove(bool next) {
    // The window moves the focus once the current key has been handled to the end.
    QMetaObject::invokeMethod(
        this, [this, next] { focusNextPrevChild(next); }, Qt::QueuedConnection);
}

// ---- popup menu ----

void TNumEdit::createEditPopup() {
    editPopup_ = new QMenu(this);
    const auto add = [this](int number, const QString& caption, auto action) {
        QAction* item = editPopup_->addAction(caption);
        item->setData(number);
        connect(item, &QAction::triggered, this, action);
        editPopupItems_[number] = item;
    };
    const auto separator = [this](int number) {
        editPopupItems_[number] = editPopup_->addSeparator();
        editPopupItems_[number]->setData(number);
    };
    add(0, u"元に戻す(&U)"_s, [this] { Undo(); });
    separator(1);
    add(2, u"切り取り(&T)"_s, [this] { CutToClipboard(); });
    add(3, u"コピー(&C)"_s, [this] { CopyToClipboard(); });
    add(4, u"貼り付け(&P)"_s, [this] { PasteFromClipboard(); });
    add(5, u"削除(&D)"_s, [this] {
        Clear();
        Q_EMIT OnChange();
    });
    separator(6);
    add(7, u"すべて選択(&A)"_s, [this] { SelectAll(); });
}

QMenu* TNumEdit::PopupMenu() const {
    return popupMenu_;
}

void TNumEdit::setPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

void TNumEdit::prepareEditPopup() {
    const bool editable = !model_.ReadOnly();
    const bool selected = model_.HasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool clipboardText = clipboard != nullptr && clipboard->hasText();
    editPopupItems_[0]->setEnabled(model_.CanUndo() && editable);
    editPopupItems_[2]->setEnabled(selected && editable);
    editPopupItems_[3]->setEnabled(selected);
    editPopupItems_[4]->setEnabled(clipboardText && editable);
    editPopupItems_[5]->setEnabled(selected && editable);
    editPopupItems_[7]->setEnabled(!selected && !model_.Text().isEmpty());
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (popupMenu_ == nullptr) {
        event->ignore();
        return;
    }
    if (popupMenu_ == editPopup_) {
        if (!hasFocus()) {
            setFocus(Qt::OtherFocusReason);
        }
        prepareEditPopup();
    }
    popupMenu_->popup(event->globalPos());
    event->accept();
}

// ---- keyboard ----

bool TNumEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isEditingKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool TNumEdit::handleKeyDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & kModifierMask;
    const int key = event.key();
    const bool none = modifiers == Qt::NoModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers == Qt::ShiftModifier && isAnyOf(key, {Qt::Key_Left, Qt::Key_Right})) {
        SelectAll();
    } else if (ctrl && key == Qt::Key_A) {
        SelectAll();
    } else if (ctrl && key == Qt::Key_C) {
        CopyToClipboard();
    } else if (none && isAnyOf(key, {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
                                     Qt::Key_Left, Qt::Key_Right})) {
        ClearSelect();
    } else if (none && isAnyOf(key, {Qt::Key_Up, Qt::Key_Down})) {
        ClearSelect();
        if (arrowFocusMove_) {
            queueFocusMove(key == Qt::Key_Down);
        }
    } else if (model_.ReadOnly()) {
        return false;
    } else if (ctrl && key == Qt::Key_V) {
        PasteFromClipboard();
    } else if (ctrl && key == Qt::Key_X) {
        CutToClipboard();
    } else if (none && isAnyOf(key, {Qt::Key_Backspace, Qt::Key_Delete})) {
        afterEdit(model_.DeleteLast());
    } else {
        return false;
    }
    return true;
}

void TNumEdit::handleCharacter(QChar c) {
    if (model_.ReadOnly()) {
        return;
    }
    const char16_t u = c.unicode();
    if (std::find(std::begin(kHandledControlChars), std::end(kHandledControlChars), u) !=
        std::end(kHandledControlChars)) {
        return;
    }
    if (u == kEnterChar) {
        if (enterFocusMove_) {
            queueFocusMove(true);
        } else {
            refuse();
        }
    } else if (u >= u'0' && u <= u'9') {
        afterEdit(model_.InputNumber(c));
    } else if (u == u'.') {
        afterEdit(model_.InputPoint());
    } else if (u == u'-') {
        afterEdit(model_.InputMinus());
    } else {
        refuse();
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (handleKeyDown(*event)) {
        event->accept();
        return;
    }
    const QString typed = typedCharacters(*event, enterFocusMove_);
    if (typed.isEmpty()) {
        QWidget::keyPressEvent(event);  // function keys and the like belong to the window
        return;
    }
    for (const QChar c : typed) {
        handleCharacter(c);
    }
    event->accept();
}

void TNumEdit::inputMethodEvent(QInputMethodEvent* event) {
    for (const QChar c : event->commitString()) {
        handleCharacter(FoldComposedChar(c));
    }
    event->accept();
}

QVariant TNumEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRectF(caretRect());
        case Qt::ImFont:
            return font();
        case Qt::ImSurroundingText:
            return model_.Text();
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition:
            return static_cast<int>(model_.Text().size());
        default:
            return QWidget::inputMethodQuery(query);
    }
}

// ---- mouse ----

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (QApplication::activeWindow() != nullptr) {
            setFocus(Qt::MouseFocusReason);
        }
        // A click leaves the caret at the end with nothing selected.
        ClearSelect();
    }
    event->accept();
}

void TNumEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // Takes the place of the second button-down, so the selection stays.
    if (event->button() == Qt::LeftButton) {
        SelectAll();
    }
    event->accept();
}

void TNumEdit::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const QRect drawn = textRect();
        const int x = event->position().toPoint().x();
        if (x >= drawn.left() && x <= drawn.left() + drawn.width()) {
            SelectAll();
        }
    }
    event->accept();
}

// ---- focus ----

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // A closing popup menu or a returning window hands the focus back: no entry.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && autoSelect_) {
        model_.SelectAll();
    }
    CreateEditCaret();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason) {
        return;
    }
    DestroyEditCaret();
    if (reason != Qt::ActiveWindowFocusReason) {
        model_.DropLoneMinus();
        if (hideSelection_) {
            model_.ClearSelect();
        }
    }
    update();
}

// ---- caret ----

void TNumEdit::CreateEditCaret() {
    caretShown_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime > 0) {
        caretBlink_.start(flashTime / 2, this);
    }
    MoveEditCaret();
}

void TNumEdit::MoveEditCaret() {
    if (!hasFocus()) {
        return;
    }
    caretBlinkOn_ = true;
    update();
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImFont);
}

void TNumEdit::DestroyEditCaret() {
    caretShown_ = false;
    caretBlink_.stop();
    update();
}

void TNumEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == caretBlink_.timerId()) {
        caretBlinkOn_ = !caretBlinkOn_;
        update(caretRect());
        return;
    }
    QWidget::timerEvent(event);
}

// ---- geometry and painting ----

int TNumEdit::textWidth(const QString& line) const {
    return QFontMetrics(font(), this).horizontalAdvance(line);
}

int TNumEdit::frameWidth() const {
    if (borderStyle_ == TBorderStyle::bsNone) {
        return 0;
    }
    return ctl3D_ ? kSunkenFrame : kFlatFrame;
}

QRect TNumEdit::clientRect() const {
    const int frame = frameWidth();
    return rect().adjusted(frame, frame, -frame, -frame);
}

QRect TNumEdit::textRect() const {
    const QRect client = clientRect();
    const int width = textWidth(model_.ValText());
    int left = 0;
    if (alignment_ & Qt::AlignLeft) {
        left = LeftMargin();
    } else if (alignment_ & Qt::AlignHCenter) {
        left = (client.width() - LeftMargin() - RightMargin()) / 2 + LeftMargin() - width / 2 - 1;
    } else {
        left = client.width() - width - RightMargin() - 1;
    }
    int top = 0;
    switch (vertAlignment_) {
        case TVertAlignment::taTopJustify:
            top = TopMargin();
            break;
        case TVertAlignment::taBottomJustify:
            top = client.height() - fontHeight_ - BottomMargin();
            break;
        case TVertAlignment::taVCenter:
            top = (client.height() - fontHeight_ - TopMargin() - BottomMargin()) / 2 + TopMargin();
            break;
    }
    return {client.left() + left, client.top() + top, width, fontHeight_};
}

QRect TNumEdit::caretRect() const {
    const QRect text = textRect();
    return {text.left() + model_.CaretOffset(), text.top(), caretWidth_, fontHeight_};
}

void TNumEdit::AdjustHeight() {
    if (autoSize_) {
        resize(width(), sizeHint().height());
    }
    updateGeometry();
}

QSize TNumEdit::sizeHint() const {
    if (!autoSize_) {
        return kInitialSize;
    }
    return {kInitialSize.width(), fontHeight_ + TopMargin() + BottomMargin() + 2 * frameWidth()};
}

void TNumEdit::fontChanged() {
    const bool focused = hasFocus();
    if (focused) {
        DestroyEditCaret();
    }
    fontHeight_ = QFontMetrics(font(), this).height();
    AdjustHeight();
    caretWidth_ = font().bold() ? 2 : 1;
    if (focused) {
        CreateEditCaret();
    }
    update();
}

void TNumEdit::frameChanged() {
    model_.setFrame(borderStyle_ == TBorderStyle::bsSingle && ctl3D_ ? kSunkenFrame : kFlatFrame);
    model_.setClientWidth(clientRect().width());
    AdjustHeight();
    refresh();
}

void TNumEdit::refresh() {
    update();
    MoveEditCaret();
}

void TNumEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        fontChanged();
    } else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void TNumEdit::resizeEvent(QResizeEvent* event) {
    model_.setClientWidth(clientRect().width());
    QWidget::resizeEvent(event);
    refresh();
}

void TNumEdit::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor background = Color();
    if (borderStyle_ == TBorderStyle::bsSingle && ctl3D_) {
        QStyleOptionFrame panel;
        panel.initFrom(this);
        panel.rect = rect();
        panel.lineWidth = kSunkenFrame;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        panel.palette.setColor(QPalette::Base, background);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    } else {
        painter.fillRect(rect(), background);
        if (borderStyle_ == TBorderStyle::bsSingle) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    QColor textColor = palette().color(QPalette::Text);
    QColor textBackground = background;
    if (!isEnabled()) {
        textColor = DisabledColor();
    } else if (model_.HasSelection()) {
        textColor = palette().color(QPalette::HighlightedText);
        textBackground = palette().color(QPalette::Highlight);
    }
    painter.setClipRect(clientRect());
    const QRect text = textRect();
    painter.fillRect(text, textBackground);
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, model_.ValText());
    if (caretShown_ && caretBlinkOn_ && hasFocus()) {
        painter.fillRect(caretRect(), textColor);
    }
}

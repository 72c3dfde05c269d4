#include "controls/num_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethod>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

constexpr QSize kInitialSize(121, 20);
constexpr int kSunkenFrame = 2;
constexpr int kFlatFrame = 1;

}  // namespace

TNumEdit::TNumEdit(QWidget* parent)
    : QWidget(parent), model_([this](const QString& line) { return textWidth(line); }) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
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
    // Vertical bits are dropped. Whatever is neither left nor centred is placed at the right by
    // textRect.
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
    // Top and bottom margins are part of the automatic height, unlike the side margins.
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
    // An invalid colour means that the palette decides, so setting QColor() returns to the
    // palette's colour; Color() works the same way.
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

// A selection stands for the whole value, so removing it clears everything.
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
    // The copy must come first, since it reads the text that Clear removes.
    CopyToClipboard();
    Clear();
    Q_EMIT OnChange();
}

void TNumEdit::PasteFromClipboard() {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard == nullptr || !clipboard->hasText()) {
        return;
    }
    // A refused paste emits pasteRefused even when the beep is off, and no OnChange.
    if (model_.Paste(clipboard->text()) == NumEditResult::Refused) {
        refuse();
        Q_EMIT pasteRefused();
        return;
    }
    refresh();
    Q_EMIT OnChange();
}

void TNumEdit::Undo() {
    if (model_.Undo()) {
        refresh();
        Q_EMIT OnChange();
    }
}

// Any result other than Changed or Refused only refreshes the display.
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

// The queued call belongs to this widget and is dropped if the widget is destroyed first.
void TNumEdit::queueFocusMove(bool next) {
    // The window moves the focus once the current key has been handled to the end.
    QMetaObject::invokeMethod(
        this, [this, next] { focusNextPrevChild(next); }, Qt::QueuedConnection);
}

// ---- caret ----

void TNumEdit::CreateEditCaret() {
    caretShown_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers a full on and off cycle, so the timer runs at half of it: 1000 ms
    // toggles every 500 ms. At zero or below no timer starts and the caret stays lit.
    if (flashTime > 0) {
        caretBlink_.start(flashTime / 2, this);
    }
    MoveEditCaret();
}

void TNumEdit::MoveEditCaret() {
    if (!hasFocus()) {
        return;
    }
    // The caret is lit at once after a move, whatever the blink phase. The whole field is
    // repainted, which also erases the caret at its old place.
    caretBlinkOn_ = true;
    update();
    // Tells the input method where the caret is now, so that its windows can follow.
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
        // Blinking repaints only the caret's rectangle; other timers go to the base class.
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

DisplayScale TNumEdit::textScale() const {
    return displayScale(textWidth(model_.ValText()), model_.InnerWidth());
}

QRect TNumEdit::textRect() const {
    const QRect client = clientRect();
    // A display wider than the room of the width test is placed at the width it is drawn in.
    const int width = std::min(textWidth(model_.ValText()), std::max(model_.InnerWidth(), 0));
    int left = 0;
    if (alignment_ & Qt::AlignLeft) {
        left = LeftMargin();
    } else if (alignment_ & Qt::AlignHCenter) {
        // With a client width of 117, margins of 1 and a text of 40, this gives 57 + 1 - 20 - 1 =
        // 37.
        left = (client.width() - LeftMargin() - RightMargin()) / 2 + LeftMargin() - width / 2 - 1;
    } else {
        // One pixel stays free between text and margin: 117 - 40 - 1 - 1 = 75.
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
    // The model counts the offset in unscaled pixels, so it shrinks with the text: 150 at a factor
    // of 2/3 becomes 100.
    const int offset = qRound(model_.CaretOffset() * textScale().x);
    return {text.left() + offset, text.top(), caretWidth_, fontHeight_};
}

void TNumEdit::AdjustHeight() {
    if (autoSize_) {
        resize(width(), sizeHint().height());
    }
    // Layouts are told even without automatic height.
    updateGeometry();
}

QSize TNumEdit::sizeHint() const {
    if (!autoSize_) {
        return kInitialSize;
    }
    // A font height of 15, margins of 1 and the sunken frame of 2 give 15 + 2 + 4 = 21.
    return {kInitialSize.width(), fontHeight_ + TopMargin() + BottomMargin() + 2 * frameWidth()};
}

void TNumEdit::fontChanged() {
    const bool focused = hasFocus();
    if (focused) {
        DestroyEditCaret();
    }
    // Must be measured before AdjustHeight, because sizeHint reads it. A focused field gets its
    // caret back after the new caret width is known.
    fontHeight_ = QFontMetrics(font(), this).height();
    AdjustHeight();
    caretWidth_ = font().bold() ? 2 : 1;
    if (focused) {
        CreateEditCaret();
    }
    update();
}

void TNumEdit::frameChanged() {
    // The model gets 1 for a field without a border as well, whereas frameWidth() is 0 there.
    model_.setFrame(borderStyle_ == TBorderStyle::bsSingle && ctl3D_ ? kSunkenFrame : kFlatFrame);
    // A new frame changes the client width without necessarily resizing the widget, so resizeEvent
    // cannot be relied on to pass it.
    model_.setClientWidth(clientRect().width());
    AdjustHeight();
    refresh();
}

void TNumEdit::refresh() {
    // Needed besides MoveEditCaret, which returns at once without focus.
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
    // The model needs the new width before refresh, as text and caret positions depend on it.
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
        // Gives the style's panel the field's own colour in place of the palette's base.
        panel.palette.setColor(QPalette::Base, background);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    } else {
        painter.fillRect(rect(), background);
        if (borderStyle_ == TBorderStyle::bsSingle) {
            painter.setPen(palette().color(QPalette::WindowText));
            // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so
            // both are reduced to keep it inside.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    QColor textColor = palette().color(QPalette::Text);
    QColor textBackground = background;
    // Disabled is tested first, so a disabled field shows no selection highlight.
    if (!isEnabled()) {
        textColor = DisabledColor();
    } else if (model_.HasSelection()) {
        textColor = palette().color(QPalette::HighlightedText);
        textBackground = palette().color(QPalette::Highlight);
    }
    // Keeps text and caret off the frame.
    painter.setClipRect(clientRect());
    const QRect text = textRect();
    painter.fillRect(text, textBackground);
    painter.setPen(textColor);
    painter.setFont(font());
    // Drawn at its own width into a box scaled to the drawn one, so no digit goes missing.
    const DisplayScale scale = textScale();
    painter.save();
    // Centres a reduced text vertically: with a font height of 16 and a vertical factor of 0.5 it
    // moves down by 4.
    painter.translate(text.left(), text.top() + fontHeight_ * (1.0 - scale.y) / 2);
    painter.scale(scale.x, scale.y);
    painter.drawText(QRect(0, 0, textWidth(model_.ValText()), fontHeight_),
                     Qt::AlignCenter | Qt::TextSingleLine, model_.ValText());
    // Drops the scaling before the caret is drawn, because caretRect is already in widget pixels;
    // the clip was set before save and stays.
    painter.restore();
    if (caretShown_ && caretBlinkOn_ && hasFocus()) {
        // Inverted, so that it shows on the selection and on the background alike.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(caretRect(), Qt::white);
    }
}

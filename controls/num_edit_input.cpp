// How keys, composed characters, the mouse, focus changes and the popup menu drive the field.
#include "controls/num_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keypad and group-switch modifiers are masked out, so a digit from the numeric keypad still
// compares equal to Qt::NoModifier in the tests below.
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
    // Alt and Meta are tested before Ctrl, so a combination such as Ctrl+Alt+A types nothing and
    // goes on to the window.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    const int key = event.key();
    if (modifiers & Qt::ControlModifier) {
        // The letter's distance from A plus one gives the control character: Ctrl+V is 21 + 1 =
        // 22, which handleCharacter() drops silently. Ctrl+M gives 13 and so acts like Enter.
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
            // Function keys usually carry no text, so the result is empty and keyPressEvent()
            // passes them to the base class.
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
    // Equality, not a bit test: Ctrl+Shift+C does not match here and remains available as a window
    // shortcut.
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
    // Shift is ignored because it takes part in plain typing. Any printable character counts, even
    // one the field will refuse, so that typing a letter here cannot trigger a single-letter
    // shortcut of the window.
    return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && !text.isEmpty() &&
           text.at(0).isPrint();
}

}  // namespace

// ---- popup menu ----

QMenu& TNumEdit::editPopup() {
    if (editPopup_ != nullptr) {
        return *editPopup_;
    }
    editPopup_ = new QMenu(this);
    const auto add = [this](int number, const QString& caption, auto action) {
        QAction* item = editPopup_->addAction(caption);
        connect(item, &QAction::triggered, this, action);
        editPopupItems_[number] = item;
    };
    const auto separator = [this](int number) {
        editPopupItems_[number] = editPopup_->addSeparator();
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
    return *editPopup_;
}

QMenu* TNumEdit::PopupMenu() {
    return ownPopupMenu_ ? &editPopup() : popupMenu_.data();
}

void TNumEdit::setPopupMenu(QMenu* menu) {
    // The own menu handed back is the own menu again.
    ownPopupMenu_ = menu != nullptr && menu == editPopup_;
    popupMenu_ = ownPopupMenu_ ? nullptr : menu;
}

void TNumEdit::prepareEditPopup() {
    const bool editable = !model_.ReadOnly();
    const bool selected = model_.HasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // The clipboard may hold no data object at all, hence the null test before asking for text.
    const bool clipboardText = clipboard != nullptr && clipboard->hasText();
    editPopupItems_[0]->setEnabled(model_.CanUndo() && editable);
    editPopupItems_[2]->setEnabled(selected && editable);
    editPopupItems_[3]->setEnabled(selected);
    editPopupItems_[4]->setEnabled(clipboardText && editable);
    editPopupItems_[5]->setEnabled(selected && editable);
    // Select all is offered only when it would have an effect: there is a value and it is not
    // selected yet.
    editPopupItems_[7]->setEnabled(!selected && !model_.Text().isEmpty());
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = PopupMenu();
    if (menu == nullptr) {
        event->ignore();
        return;
    }
    if (ownPopupMenu_) {
        if (!hasFocus()) {
            setFocus(Qt::OtherFocusReason);
        }
        prepareEditPopup();
    }
    menu->popup(event->globalPos());
    event->accept();
}

// ---- keyboard ----

bool TNumEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isEditingKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead
        // of running a matching shortcut. The editing itself happens later, in keyPressEvent().
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Returns true when the key is used up. False sends it on to typedCharacters(). The order of the
// branches matters: selecting, copying and moving come before the read-only test and work in a
// read-only field, while the editing keys come after it.
bool TNumEdit::handleKeyDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & kModifierMask;
    const int key = event.key();
    const bool none = modifiers == Qt::NoModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    // The selection cannot be partial, so extending it by one character in either direction
    // selects the whole value.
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
            // Down moves to the next field, Up to the previous one.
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
    // A read-only field swallows typed characters without a refusal, Enter included.
    if (model_.ReadOnly()) {
        return;
    }
    const char16_t u = c.unicode();
    // These characters still arrive when the key table did not match, for example from
    // Shift+Backspace or Ctrl+Shift+V. They are dropped here so that they do not count as refused
    // input.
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
    // EnterFocusMove also decides whether Escape is claimed. A claimed Escape reaches
    // handleCharacter() as 27, matches no accepted character and ends in refuse().
    const QString typed = typedCharacters(*event, enterFocusMove_);
    if (typed.isEmpty()) {
        QWidget::keyPressEvent(event);  // function keys and the like belong to the window
        return;
    }
    // One key event can carry several characters; each is judged on its own, so a refused one does
    // not stop those after it.
    for (const QChar c : typed) {
        handleCharacter(c);
    }
    event->accept();
}

void TNumEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is used; the preedit text is not read. Folding comes first because
    // handleCharacter() accepts digits, point and minus in their ASCII form only.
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
            // Cursor and anchor coincide at the end of the value, where typing works. The position
            // counts characters of the plain text given as surrounding text, not of the display:
            // "-1234.5" gives 7.
            return static_cast<int>(model_.Text().size());
        default:
            return QWidget::inputMethodQuery(query);
    }
}

// ---- mouse ----

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Focus is taken before the selection is dropped. The other way round, AutoSelect would
        // select everything again on entry.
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
    // In a move event button() is always Qt::NoButton, so the held buttons must be read from
    // buttons().
    if (event->buttons() & Qt::LeftButton) {
        const QRect drawn = textRect();
        const int x = event->position().toPoint().x();
        // Only the horizontal position counts, both edges included: text drawn from 10 with a
        // width of 40 reacts from 10 to 50.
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
    // While a popup menu is open the caret and the selection stay, so that its entries act on what
    // the operator sees selected.
    if (reason == Qt::PopupFocusReason) {
        return;
    }
    DestroyEditCaret();
    // Switching to another window is not leaving the field: a half-typed "-" and the selection
    // survive it, and only the caret goes.
    if (reason != Qt::ActiveWindowFocusReason) {
        model_.DropLoneMinus();
        if (hideSelection_) {
            model_.ClearSelect();
        }
    }
    update();
}

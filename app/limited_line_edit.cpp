/*
 * Caps what the operator can enter in a one-line field, counted in UTF-16 code units. Typing,
 * pasting and input-method commits are all measured against room(), and the paste routes share
 * insertLimited(). setText() is not intercepted, so the program can still assign longer text.
 */
#include "app/limited_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

LimitedLineEdit::LimitedLineEdit(QWidget* parent) : QLineEdit(parent) {}

void LimitedLineEdit::setEntryLimit(int codeUnits) {
    limit_ = qMax(0, codeUnits);
    // A drop would bypass the limit; the fields of this program take text by keyboard only.
    setAcceptDrops(limit_ == 0);
}

// Selected text counts as free, since the entry replaces it: limit 30, 30 units present and 5
// selected leave room for 5. The floor of 0 matters when assigned text exceeds the limit, because
// left() with a negative count returns the whole string.
qsizetype LimitedLineEdit::room() const {
    if (limit_ == 0) {
        return std::numeric_limits<qsizetype>::max();
    }
    return qMax<qsizetype>(0, limit_ - (text().size() - selectedText().size()));
}

void LimitedLineEdit::insertLimited(const QString& text) {
    if (isReadOnly()) {
        return;
    }
    // Only the first line of a pasted text goes into a one-line field.
    QString line = text.section(u'\n', 0, 0);
    line.remove(u'\r');
    insert(line.left(room()));
}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (limit_ > 0) {
        if (event->matches(QKeySequence::Paste)) {
            insertLimited(QGuiApplication::clipboard()->text());
            event->accept();
            return;
        }
        const QString typed = event->text();
        // Backspace, arrows and shortcuts carry no printable text, so they still work in a full
        // field.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
        if (printable && typed.size() > room()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype allowed = room();
    if (event->commitString().size() <= allowed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The commit cannot be shortened in place, so a copy carries the clipped text with the same
    // preedit and replacement range.
    QInputMethodEvent clipped(event->preeditString(), event->attributes());
    clipped.setCommitString(event->commitString().left(allowed), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&clipped);
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (limit_ > 0) {
        if (QAction* paste = menu->findChild<QAction*>(u"edit-paste"_s)) {
            // Drops the built-in paste first; otherwise it would also run and insert the text
            // unclipped.
            paste->disconnect();
            connect(paste, &QAction::triggered, this,
                    [this] { insertLimited(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Middle-click paste exists only where the platform has a selection clipboard.
    if (limit_ > 0 && event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        insertLimited(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

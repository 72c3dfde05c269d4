/*
 * Shows a popup list of towns and reports exactly one answer for it. Enter, Escape, an activated
 * item and being hidden all lead to answer(), whose flag lets only the first through.
 */
#include "app/town_choice_popup.h"

#include <QKeyEvent>

namespace {

constexpr int kRowsShown = 10;

}  // namespace

TownChoicePopup::TownChoicePopup(const QStringList& towns, QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("TownChoicePopup"));
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    addItems(towns);
    setCurrentRow(0);
    connect(this, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { answer(item->text()); });
}

void TownChoicePopup::showUnder(const QWidget& field) {
    setFont(field.font());
    const int rows = std::min(count(), kRowsShown);
    // Three towns give three rows, twenty-five give ten and scroll; the frame is added at top and
    // bottom.
    const int height = sizeHintForRow(0) * rows + 2 * frameWidth();
    setGeometry(QRect(field.mapToGlobal(QPoint(0, field.height())), QSize(field.width(), height)));
    show();
    setFocus(Qt::PopupFocusReason);
}

void TownChoicePopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // An empty list has no current item and so answers with no town.
            answer(currentItem() != nullptr ? currentItem()->text() : QString());
            return;
        case Qt::Key_Escape:
            answer({});
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

void TownChoicePopup::hideEvent(QHideEvent* event) {
    QListWidget::hideEvent(event);
    // A click outside the list closes it: no town chosen.
    if (!answered_) {
        answer({});
    }
}

void TownChoicePopup::answer(const QString& town) {
    if (answered_) {
        return;
    }
    // Set before close(), which hides the list and so re-enters through hideEvent; that call would
    // otherwise report an empty town first. Deletion on close is deferred to the event loop, so
    // emitting afterwards is still valid.
    answered_ = true;
    close();
    Q_EMIT answered(town);
}

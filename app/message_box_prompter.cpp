#include "app/message_box_prompter.h"

#include <QApplication>
#include <QMessageBox>

#include "text/shown_text.h"

MessageBoxPrompter::MessageBoxPrompter(QWidget* parent, QString title)
    : parent_(parent), title_(std::move(title)) {}

QWidget* MessageBoxPrompter::owner() const {
    // The box belongs to the window the operator asked from (the order list, a dialog), so the
    // window manager keeps it above that window and gives it the keyboard.
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent_.data();
}

namespace {

// The box's window is the active one again as soon as the box is answered, not only once the
// window system says so: what the answer starts (a save dialog) belongs to it too.
int answered(QMessageBox& box) {
    const int answer = box.exec();
    QWidget* owner = box.parentWidget();
    if (owner != nullptr && owner->isVisible() && QApplication::activeWindow() == nullptr) {
        QApplication::setActiveWindow(owner);
    }
    return answer;
}

}  // namespace

bool MessageBoxPrompter::ask(const QString& question) {
    QMessageBox box(QMessageBox::NoIcon, title_, escapedControls(question, true),
                    QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::Yes);
    return answered(box) == QMessageBox::Yes;
}

void MessageBoxPrompter::notify(const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, title_, escapedControls(message, true), QMessageBox::Ok,
                    owner());
    box.exec();
}

void MessageBoxPrompter::showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, title_, escapedControls(message, true), QMessageBox::Ok,
                    owner());
    box.exec();
}

#include "app/message_box_prompter.h"

#include <QMessageBox>

#include "platform/shown_text.h"

MessageBoxPrompter::MessageBoxPrompter(QWidget* parent, QString title)
    : parent_(parent), title_(std::move(title)) {}

bool MessageBoxPrompter::ask(const QString& question) {
    QMessageBox box(QMessageBox::NoIcon, title_, escapedControls(question, true),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::notify(const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, title_, escapedControls(message, true), QMessageBox::Ok,
                    parent_);
    box.exec();
}

void MessageBoxPrompter::showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, title_, escapedControls(message, true), QMessageBox::Ok,
                    parent_);
    box.exec();
}

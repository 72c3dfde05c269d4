#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/prompter.h"

/// Prompter over modal message boxes without icon, titled with the application title, over the
/// active window of the application (parent when none is active).
class MessageBoxPrompter final : public Prompter {
public:
    MessageBoxPrompter(QWidget* parent, QString title);

    bool ask(const QString& question) override;
    void notify(const QString& message) override;
    void showError(const QString& message) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> parent_;
    QString title_;
};

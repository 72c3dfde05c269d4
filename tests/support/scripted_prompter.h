#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "app/prompter.h"

/// Answers questions from a script and records everything the program told the operator.
/// A question without a scripted answer is answered No.
class ScriptedPrompter final : public Prompter {
public:
    bool ask(const QString& question) override {
        questions.append(question);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void notify(const QString& message) override { notices.append(message); }
    void showError(const QString& message) override { errors.append(message); }

    std::deque<bool> answers;
    QStringList questions;
    QStringList notices;
    QStringList errors;
};

#pragma once

#include <QString>

/// Questions, notices and error reports to the operator. The window talks to the operator only
/// through this, so tests can answer in its place.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// A Yes/No question; true only when the answer is Yes.
    virtual bool ask(const QString& question) = 0;
    /// A notice with a single OK button.
    virtual void notify(const QString& message) = 0;
    /// An error's text in an error box.
    virtual void showError(const QString& message) = 0;
};

#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "app/prompter.h"
#include "text/app_error.h"

/// Runs one handler; an error that leaves it is shown to the operator instead of ending the
/// program. Whatever the handler changed before the error stays as it is.
template <typename Handler>
void runGuarded(Prompter& prompter, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const AppError& error) {
        prompter.showError(error.message());
    } catch (const std::exception& error) {
        prompter.showError(QString::fromUtf8(error.what()));
    }
}

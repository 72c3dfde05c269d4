#pragma once

#include <QString>

/// The application title: it titles every question and notice and names the single-instance
/// lock, so a second start finds the running one by it.
inline QString appTitle() {
    return QStringLiteral("◇rivo_rivo_Lbl_Post");
}

#pragma once

#include <QStringList>

class QWidget;

/// Every text of window's visible controls that the operator cannot read in full, described
/// for a failure message: a text its own control cuts (too long or too high for the room the
/// control gives it), one that reaches outside a control holding it, and one that another
/// control drawn above it covers. Empty when every text shows in full.
///
/// Texts looked at: labels, button and check-box captions, group titles, and the text area of
/// one-line edits and lists (their height only: a long entry scrolls or is elided by design).
QStringList unreadableTexts(const QWidget& window);

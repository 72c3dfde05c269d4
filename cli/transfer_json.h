#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include "import/transfer.h"

/// The order texts of one input: separated by lines that hold only a form feed. Nothing but
/// blank lines after the last separator makes no further text; an empty input is one empty text.
QStringList SplitOrderTexts(QStringView input);

/// One transfer as a JSON object on one line (ending in LF), keys in the order of the fields:
/// "zip", "add1", "add2", "name", "tel", "warning", "memo" (the paste box's lines) and
/// "message" (the notice shown, or null).
QByteArray TransferJsonLine(const TransferOutcome& outcome, const QString& warning);

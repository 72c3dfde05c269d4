#pragma once

#include <QStringList>
#include <optional>

#include "import/order_mail/mail_text.h"

/// The cells of a pasted spreadsheet row: cells separated by tabs (three or more), or by commas
/// (four or more, one of them a postal code or a telephone number, or two of them captions, as
/// in a header row), each without the quotes around it and the blanks at its ends. nullopt for
/// any other line.
std::optional<QStringList> spreadsheetCells(const MailLine& line);

#pragma once

#include <QPrinter>
#include <QString>
#include <optional>

#include "printer/paper_sources.h"

// The paper sources (bins) of a printer through Qt's Windows print support, chosen on Qt's
// device. A bin of a kind Windows names (upper, lower, manual, ...) has the kind's keyword, as
// the PostScript drivers name it; a bin of the driver's own is "Bin" and its number.

/// The sources QPrinter::supportedPaperSources lists for the printer, as its driver names them,
/// and the one the printer starts with.
PaperSources windowsPaperSources(const QString& printerName);

/// The keyword of a source, as a registration keeps it; empty for none Windows has.
QString paperSourceKeyword(QPrinter::PaperSource source);

/// The source a keyword names; nullopt when it names none.
std::optional<QPrinter::PaperSource> paperSourceOfKeyword(const QString& keyword);

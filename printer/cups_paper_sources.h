#pragma once

#include <QString>

#include "printer/paper_sources.h"

/// The paper sources of a CUPS queue (a "queue/instance" name reads its queue), from the PPD the
/// scheduler keeps for it. Empty when the queue has no PPD or its PPD offers no paper source.
PaperSources cupsPaperSources(const QString& printerName);

#pragma once

#include <QStringList>

#include "print/slip_fields.h"

class PageCanvas;

/// Draws the slip of fields.paperKind with the layout routine of its kind, page break included
/// where the layout ends with one. The printer, a PDF, the preview and a batch all draw here, so
/// none of them can differ from another. Returns the names of the texts that run past their end
/// even condensed to half their width ("おところ①"); empty when every text fits.
QStringList drawSlip(const SlipFields& fields, PageCanvas& canvas);

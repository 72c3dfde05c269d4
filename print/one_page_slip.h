#pragma once

#include <QStringList>

#include "print/slip_fields.h"

class PageCanvas;

/// Draws the slip of fields like drawSlip, but leaves out the page break its layout ends with,
/// so that a PDF or a preview holds just the drawn page. The canvas's font and background go
/// into the drawing and come out of it as drawSlip would leave them. Returns what drawSlip does.
QStringList drawOnePageSlip(const SlipFields& fields, PageCanvas& canvas);

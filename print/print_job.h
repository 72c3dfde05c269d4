#pragma once

#include <QString>

#include "print/slip_fields.h"

class TPackPrinter;

/// The title of every print job.
QString slipJobTitle();

/// Prints one slip as one job: opens it, runs the layout routine of the paper kind and closes it.
/// An error while drawing cancels the job and is thrown on; an error while opening it is thrown
/// as it is, with nothing to cancel. The operator declining to name a PDF file ends it quietly.
void printSlip(TPackPrinter& printer, const SlipFields& fields);

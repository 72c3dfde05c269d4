#pragma once

#include "text/app_error.h"

/// An error of the printer pack: no printer, a job that cannot be opened or sent, an operation
/// that needs an open job or must wait until it is closed.
class EPackPrinter : public AppError {
public:
    using AppError::AppError;
};

/// A printer number outside the printer list; the current printer stays as it was.
class EPackPrinterRangeError : public EPackPrinter {
public:
    using EPackPrinter::EPackPrinter;
};

/// The operator declined to name the file of a PDF print: no job was opened.
class EPackPrinterCanceled : public EPackPrinter {
public:
    using EPackPrinter::EPackPrinter;
};

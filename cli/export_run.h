#pragma once

#include <cstdio>

struct ExportOptions;

/// Runs rivo-export with the settings and sender files of options.folder: reads the orders and
/// writes the upload file on out, what was left out and why on err. Returns the exit code: 0, or
/// 2 when orders or rows were left out; throws AppError on bad input, writing nothing on out.
int runExport(const ExportOptions& options, std::FILE* out, std::FILE* err);

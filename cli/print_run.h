#pragma once

#include <QString>
#include <cstdio>

struct PrintOptions;

/// Runs rivo-print with the registration, sender and settings files of options.folder: reads
/// the orders, prints them as one job and writes the summary on out; progress (on a terminal only)
/// and messages go to err. Nothing is printed unless the whole file was read. Returns the exit
/// code: 0, 2 when rows were skipped, 130 when interrupted; throws AppError on bad input or a
/// print error, with no job left behind.
int runPrint(const PrintOptions& options, std::FILE* out, std::FILE* err);

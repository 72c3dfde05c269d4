#pragma once

#include <QString>
#include <QStringList>

/// The queues scripts/cups-test-server.sh sets up: two PDF queues, RivoPDF1 the system default,
/// and RivoTray, whose driver offers the paper sources "Upper Tray", "Lower Tray" (its default)
/// and "Manual Feed".
QStringList cupsTestQueues();

/// True when the test command asked for a real spooler: tests that need one must fail, not skip.
bool cupsRequired();

/// True when the program was built with CUPS: its own job submission and the paper sources read
/// from the queues' drivers.
bool builtWithCups();

/// What is missing of the test queues among printerNames, empty when they are all there.
QString missingCupsTestQueues(const QStringList& printerNames);

/// The jobs CUPS holds for queue, finished ones included.
int cupsJobCount(const QString& queue);

/// Waits until CUPS has no pending job; false after timeoutMs.
bool waitUntilCupsIsIdle(int timeoutMs);

/// The files the PDF queues have written for this user ($HOME/PDF).
QStringList cupsPdfOutputFiles();

/// Skips the test, or fails it when a spooler is required, if the test queues are missing; skips
/// it in the build without CUPS, whose printers are tested on their own.
#define RIVO_NEED_CUPS_TEST_QUEUES(printerNames)                                   \
    do {                                                                           \
        if (!builtWithCups()) {                                                    \
            GTEST_SKIP() << "built without CUPS";                                  \
        }                                                                          \
        const QString missing = missingCupsTestQueues(printerNames);               \
        if (!missing.isEmpty()) {                                                  \
            if (cupsRequired()) {                                                  \
                FAIL() << "CUPS test queues missing: " << missing.toStdString();   \
            }                                                                      \
            GTEST_SKIP() << "CUPS test queues missing: " << missing.toStdString(); \
        }                                                                          \
    } while (false)

/*
 * Tells tests about the CUPS queues and jobs by running lpstat and reading its output, and lists
 * the PDF files found in the user's PDF folder.
 */
#include "tests/support/cups_test_queues.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

QString lpstat(const QStringList& arguments) {
    QProcess process;
    process.start(u"lpstat"_s, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList cupsTestQueues() {
    return {u"RivoPDF1"_s, u"RivoPDF2"_s, u"RivoTray"_s};
}

bool cupsRequired() {
    return qEnvironmentVariableIsSet("RIVO_REQUIRE_CUPS");
}

bool builtWithCups() {
    return RIVO_WITH_CUPS;
}

// Keeps the order of cupsTestQueues: given only RivoPDF1, the result is "RivoPDF2, RivoTray".
QString missingCupsTestQueues(const QStringList& printerNames) {
    QStringList missing;
    for (const QString& queue : cupsTestQueues()) {
        if (!printerNames.contains(queue)) {
            missing.append(queue);
        }
    }
    return missing.join(u", "_s);
}

int cupsJobCount(const QString& queue) {
    // Counts one job per output line. Skipping empty parts drops the piece after the last newline,
    // so two jobs give 2, not 3.
    return static_cast<int>(
        lpstat({u"-W"_s, u"all"_s, u"-o"_s, queue}).split(u'\n', Qt::SkipEmptyParts).size());
}

// The deadline is checked only between polls, so a timeout of 0 returns false without asking.
bool waitUntilCupsIsIdle(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (lpstat({u"-o"_s}).trimmed().isEmpty()) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

QStringList cupsPdfOutputFiles() {
    const QDir folder(QDir::home().filePath(u"PDF"_s));
    QStringList files;
    for (const QString& name : folder.entryList({u"*.pdf"_s}, QDir::Files)) {
        files.append(folder.filePath(name));
    }
    return files;
}

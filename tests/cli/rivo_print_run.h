#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tests/support/generated_orders.h"
#include "tests/support/test_files.h"

/// One finished run of rivo-print.
struct PrintRun {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Starts rivo-print in folder with arguments; input, when not null, is written to its
/// standard input.
inline void startRivoPrint(
    QProcess& process, const QString& folder, const QStringList& arguments,
    const QByteArray& input = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(RIVO_PRINT_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted());
    if (!input.isNull()) {
        process.write(input);
    }
    process.closeWriteChannel();
}

/// Runs rivo-print to its end.
inline PrintRun runRivoPrint(const QString& folder, const QStringList& arguments,
                             const QByteArray& input = {}) {
    QProcess process;
    startRivoPrint(process, folder, arguments, input);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

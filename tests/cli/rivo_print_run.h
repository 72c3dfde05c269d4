#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

/// A CSV of count orders in the simple single-column form, order k going to 山田k郎.
inline QByteArray generatedOrders(int count) {
    QByteArray csv =
        "注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号,商品名\n";
    for (int k = 1; k <= count; ++k) {
        const QByteArray n = QByteArray::number(k);
        csv += n + ",100-" + QByteArray::number(k % 10000).rightJustified(4, '0') +
               ",東京都千代田区千代田" + n + "-1 サンプルビル3F,山田" + n +
               "郎 様,03-1111-2222,品物" + n + "\n";
    }
    return csv;
}

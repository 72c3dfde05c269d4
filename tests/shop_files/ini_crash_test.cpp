#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "shop_files/cp932.h"
#include "shop_files/ini_document.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray fileWithCounter(int counter) {
    QByteArray bytes = "[crash]\r\nCounter=" + QByteArray::number(counter) + "\r\n";
    // Enough lines that a write takes a while and can be caught in the middle.
    for (int line = 0; line < 4000; ++line) {
        bytes += toCp932(u"; %1 東京都千代田区千代田１－１　残すべき行\r\n"_s.arg(line));
    }
    bytes += "[tail]\r\nkeep=1\r\n";
    return bytes;
}

// A writing process killed at random moments always leaves the whole earlier or the whole new
// file, never a truncated or mixed one.
TEST(IniCrashSafety, AKilledWriterLeavesAWholeFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"rivo_Lbl_Post.ini"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fileWithCounter(0));
    }
    std::mt19937 random(20240601);
    std::uniform_int_distribution<unsigned long> delayUs(0, 20000);
    constexpr int kRounds = 60;
    int counter = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(RIVO_INI_WRITE_LOOP), {path});
        // The writer reports each finished write; kill it at a random moment after its first.
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        QThread::usleep(delayUs(random));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
            << writer.readAllStandardError().constData();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const int found = IniDocument::fromCp932(bytes).value(u"crash", u"Counter")->toInt();
        ASSERT_GE(found, counter);
        ASSERT_EQ(bytes, fileWithCounter(found)) << "round " << round;
        counter = found;
    }
    EXPECT_GE(counter, kRounds);  // each round waited for one finished write
}

}  // namespace

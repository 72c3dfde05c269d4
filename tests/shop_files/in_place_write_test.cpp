#include "shop_files/in_place_write.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "shop_files/file_access.h"
#include "tests/support/test_files.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The steps of a write in place, in their order; a stop may come after any of them.
enum class Step { Opened, KeptEarlier, WrittenNew, Cut, Synced, Finished };

constexpr Step kSteps[] = {Step::Opened, Step::KeptEarlier, Step::WrittenNew,
                           Step::Cut,    Step::Synced,      Step::Finished};

// Writes bytes over path in place in a child process that is killed right after step.
void killedAfter(Step step, const QString& path, const QByteArray& bytes) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InPlaceWrite write(path, bytes);
        const std::function<void()> steps[] = {
            [] {},
            [&write] { write.keepEarlier(); },
            [&write] { write.writeNew(); },
            [&write] { write.cut(); },
            [&write] { write.sync(); },
            [&write] { write.finish(); },
        };
        for (int i = 0; i <= static_cast<int>(step); ++i) {
            steps[i]();
        }
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write itself failed";
}

class InPlaceWriteTest : public testing::Test {
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", userData.path().toUtf8()); }

    QStringList keptCopies() const {
        return QDir(interruptedWritesFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir folder;
    QTemporaryDir userData;
    QString path = folder.filePath(u"rivo_order_list.json"_s);
};

// Killed at any step, the file holds its whole old or whole new content once the next start
// has settled it: a new content shorter than the old one, killed before the file is cut, has
// left a mixed file, which gets its old content back.
TEST_F(InPlaceWriteTest, AKillAtAnyStepLeavesTheWholeOldOrTheWholeNewContent) {
    const QByteArray longer = "[{\"name\":\"old\",\"address\":\"東京都千代田区千代田1-1\"}]\n";
    const QByteArray shorter = "[]\n";
    struct Case {
        QByteArray earlier;
        QByteArray later;
    };
    for (const Case& c : {Case{longer, shorter}, Case{shorter, longer}}) {
        for (const Step step : kSteps) {
            SCOPED_TRACE(testing::Message()
                         << "step " << static_cast<int>(step) << ", " << c.later.size()
                         << " bytes over " << c.earlier.size());
            writeBytes(path, c.earlier);
            killedAfter(step, path, c.later);
            const QByteArray left = contentOf(path);
            if (step == Step::WrittenNew && c.later.size() < c.earlier.size()) {
                EXPECT_NE(left, c.earlier);
                EXPECT_NE(left, c.later);
            }
            restoreInterruptedWrites();
            const QByteArray settled = contentOf(path);
            EXPECT_TRUE(settled == c.earlier || settled == c.later) << settled.constData();
            // Before the first byte of the new content nothing changes.
            if (step <= Step::KeptEarlier) {
                EXPECT_EQ(settled, c.earlier);
            }
            // Once the new content is whole, it stays.
            if (step >= Step::Cut) {
                EXPECT_EQ(settled, c.later);
            }
            EXPECT_TRUE(keptCopies().isEmpty()) << keptCopies().join(u' ').toStdString();
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{u"rivo_order_list.json"_s});
        }
    }
}

// A file replaced since its write was stopped (saved whole by a rename, for example) is none
// of the kept copy's business.
TEST_F(InPlaceWriteTest, AKeptCopyOfAFileReplacedSinceIsDropped) {
    writeBytes(path, "old content\n");
    killedAfter(Step::WrittenNew, path, "new\n");
    const QString replacement = folder.filePath(u"replacement"_s);
    writeBytes(replacement, "replaced whole\n");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));
    restoreInterruptedWrites();
    EXPECT_EQ(contentOf(path), QByteArray("replaced whole\n"));
    EXPECT_TRUE(keptCopies().isEmpty());
}

// Without a place of the user's own for the old content nothing is written.
TEST_F(InPlaceWriteTest, WithoutRoomForTheKeptCopyTheFileIsNotTouched) {
    writeBytes(path, "old content\n");
    const QString notAFolder = userData.filePath(u"file"_s);
    writeBytes(notAFolder, "x");
    qputenv("XDG_DATA_HOME", notAFolder.toUtf8());
    try {
        writeInPlace(path, "new\n");
        FAIL() << "the file was written";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().startsWith(path + u" に書き込めません: 元の内容の控えを"_s))
            << error.message().toStdString();
    }
    EXPECT_EQ(contentOf(path), QByteArray("old content\n"));
}

}  // namespace

#include "shop_files/kept_aside.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/support/locked_folder.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class KeptAsideTest : public testing::Test {
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", userData.path().toUtf8()); }

    QTemporaryDir folder;
    QTemporaryDir userData;
    QString path = folder.filePath(u"rivo_order_list.json"_s);
    const QDateTime now = QDateTime(QDate(2027, 1, 3), QTime(4, 5, 6));
};

// Each unreadable file gets a name of its own with the date and time; a copy of the same
// second never replaces the one kept before.
TEST_F(KeptAsideTest, EachCopyGetsANameOfItsOwnWithTheDateAndTime) {
    QStringList kept;
    for (const QByteArray& bytes :
         {QByteArray("{first"), QByteArray("{second"), QByteArray("{third")}) {
        writeBytes(path, bytes);
        const std::optional<QString> aside = keepAside(path, now);
        ASSERT_TRUE(aside);
        kept.append(*aside);
        EXPECT_FALSE(QFile::exists(path));
    }
    const QString stem = folder.filePath(u"rivo_order_list.json.20270103-040506"_s);
    EXPECT_EQ(kept,
              (QStringList{stem + u".broken"_s, stem + u"-2.broken"_s, stem + u"-3.broken"_s}));
    EXPECT_EQ(contentOf(kept[0]), "{first");
    EXPECT_EQ(contentOf(kept[1]), "{second");
    EXPECT_EQ(contentOf(kept[2]), "{third");
    EXPECT_EQ(keptAsideSentence(kept[0]), u"元のファイルは "_s + kept[0] + u" として残しました"_s);
}

// A folder that takes no new name: the copy goes to the user's own folder and the file stays;
// without that either, nothing is claimed to be kept.
TEST_F(KeptAsideTest, WhereTheFolderRefusesACopyIsKeptInTheUsersOwnFolderOrNoneIsClaimed) {
    writeBytes(path, "{broken");
    const LockedFolder lock(folder.path());
    if (!lock.locked()) {
        GTEST_SKIP() << "this file system lets the folder be written in any case";
    }
    const std::optional<QString> kept = keepAside(path, now);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(
        kept->startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    EXPECT_EQ(contentOf(*kept), "{broken");
    EXPECT_EQ(contentOf(path), "{broken");

    const QString notAFolder = userData.filePath(u"file"_s);
    writeBytes(notAFolder, "x");
    qputenv("XDG_DATA_HOME", notAFolder.toUtf8());
    EXPECT_EQ(keepAside(path, now), std::nullopt);
    EXPECT_EQ(keptAsideSentence(std::nullopt), u"元のファイルを別の名前で残せませんでした"_s);
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shop_files/cp932.h"
#include "shop_files/ini_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locked_folder.h"
#include "tests/support/test_files.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class IniFileTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(u"rivo_Lbl_Post.ini"_s);
    const QByteArray earlier = "; hand-made\r\n[rv]\r\nkey=old\r\n";
};

TEST_F(IniFileTest, AMissingFileGivesTheFallbacksAndIsNotCreated) {
    const IniFile file(path);
    EXPECT_EQ(file.readString(u"rv", u"key", u"fallback"_s), u"fallback"_s);
    EXPECT_EQ(file.readInteger(u"rv", u"key", -1), -1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, ReadsStringsAndIntegersWithTheirFallbacks) {
    writeBytes(path, toCp932(u"[rv]\r\nname = \"山田 \"\r\nhex=0x10\r\nbad=1.5\r\nempty=\r\n"_s));
    const IniFile file(path);
    EXPECT_EQ(file.readString(u"RV", u"NAME", {}), u"山田 "_s);
    EXPECT_EQ(file.readString(u"rv", u"empty", u"x"_s), u""_s);
    EXPECT_EQ(file.readInteger(u"rv", u"hex", 0), 16);
    EXPECT_EQ(file.readInteger(u"rv", u"bad", 7), 7);
    EXPECT_EQ(file.readInteger(u"rv", u"empty", 7), 7);
    EXPECT_EQ(file.readInteger(u"rv", u"name", 7), 7);
}

TEST_F(IniFileTest, EachWriteGoesToTheFileAtOnce) {
    const IniFile file(path);
    file.writeString(u"rv", u"E_AD1", u"東京都～"_s);
    EXPECT_EQ(contentOf(path), QByteArray("[rv]\r\nE_AD1=\x93\x8c\x8b\x9e\x93\x73\x81\x60\r\n"));
    file.writeInteger(u"rv", u"ComboBox_SEL", -1);
    file.writeString(u"rv", u"E_AD1", u"𠮷野家"_s);
    EXPECT_EQ(fromCp932(contentOf(path)), u"[rv]\r\nE_AD1=?野家\r\nComboBox_SEL=-1\r\n"_s);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"rivo_Lbl_Post.ini"_s});
}

TEST_F(IniFileTest, AWriteIntoALockedFolderGoesIntoTheFileOrFailsWhole) {
    writeBytes(path, earlier);
    const LockedFolder lock(folder.path());
    if (!lock.locked()) {
        GTEST_SKIP() << "this file system lets the folder be written in any case";
    }
    // The file itself is writable: the settings are kept, every other line with them.
    IniFile(path).writeString(u"rv", u"key", u"new"_s);
    EXPECT_EQ(contentOf(path), QByteArray("; hand-made\r\n[rv]\r\nkey=new\r\n"));

    const QByteArray kept = contentOf(path);
    const LockedFile lockedFile(path);
    ASSERT_TRUE(lockedFile.locked());
    try {
        IniFile(path).writeString(u"rv", u"key", u"newer"_s);
        FAIL() << "the write did not fail";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), path + u" に書き込めません: 書き込む権限がありません"_s);
    }
    EXPECT_EQ(contentOf(path), kept);
}

TEST_F(IniFileTest, AWriteOnAFullDiskKeepsTheEarlierFile) {
    writeBytes(path, earlier);
    {
        const FileSizeLimit fullDisk(8);
        EXPECT_THROW(IniFile(path).writeString(u"rv", u"key", u"a longer value"_s), AppError);
    }
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"rivo_Lbl_Post.ini"_s});
}

TEST_F(IniFileTest, AnExistingFileThatCannotBeReadIsNotWrittenOver) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"rivo_Lbl_Post.ini"_s));
    EXPECT_EQ(IniFile(path).readString(u"rv", u"key", u"x"_s), u"x"_s);
    EXPECT_THROW(IniFile(path).writeString(u"rv", u"key", u"v"_s), AppError);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(IniFileTest, AWriteKeepsTheFilePermissions) {
    writeBytes(path, earlier);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    IniFile(path).writeString(u"rv", u"key", u"new"_s);
    constexpr int kOwnerGroupOther = 0x7077;
    EXPECT_EQ(QFile::permissions(path).toInt() & kOwnerGroupOther,
              (QFile::ReadOwner | QFile::WriteOwner).toInt());
}

}  // namespace

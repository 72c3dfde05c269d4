#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shop_files/sender_file.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class SenderFileTest : public testing::Test {
protected:
    void writeBytes(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(senderFileName(4));
};

TEST_F(SenderFileTest, TabsNameTheirFilesFromZero) {
    EXPECT_EQ(senderFileName(0), u"my0.txt"_s);
    EXPECT_EQ(senderFileName(9), u"my9.txt"_s);
}

TEST_F(SenderFileTest, ReadsFiveLinesWhateverTheFileHolds) {
    const struct {
        QByteArray bytes;
        Destination sender;
    } cases[] = {
        {"1\r\n2\r\n3\r\n4\r\n5\r\n", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {"1\r\n2\r\n3\r\n", {u"1"_s, u"2"_s, u"3"_s, {}, {}}},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {"1\n2\n\n4\n5", {u"1"_s, u"2"_s, {}, u"4"_s, u"5"_s}},  // bare line feeds, no last end
        {"\x93\x8c\x8b\x9e\r\n?\x81\r\n", {u"東京"_s, u"?\uFFFD"_s, {}, {}, {}}},
        // A yen sign typed and saved comes back as the yen sign, not as a backslash.
        {"\x5c"
         "500\r\n",
         {u"¥500"_s, {}, {}, {}, {}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        writeBytes(c.bytes);
        EXPECT_EQ(readSenderFile(path), c.sender) << c.bytes.toHex().toStdString();
    }
}

TEST_F(SenderFileTest, AMissingOrUnreadableFileIsNamedInTheError) {
    try {
        readSenderFile(path);
        FAIL() << "a missing file was read";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), path + u" が見つかりません"_s);
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(senderFileName(4)));
    try {
        readSenderFile(path);
        FAIL() << "a folder was read as a file";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), path + u" を読み込めません"_s);
    }
}

TEST_F(SenderFileTest, WritesFiveCrLfLinesAndWhatTheCodePageCannotHoldAsQuestionMarks) {
    writeSenderFile(path, {u"〒100"_s, u"𠮷野"_s, {}, u"é"_s, u"03"_s});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x81\xa7"
                                         "100\r\n?\x96\xec\r\n\r\n?\r\n03\r\n"));
    EXPECT_EQ(readSenderFile(path), (Destination{u"〒100"_s, u"?野"_s, {}, u"?"_s, u"03"_s}));
}

}  // namespace

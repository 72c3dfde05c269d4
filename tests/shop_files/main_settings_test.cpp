#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shop_files/cp932.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString fixture(const QString& name) {
    return testDataPath(u"settings/"_s + name);
}

class MainSettingsTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(kSettingsFileName.toString());
};

TEST_F(MainSettingsTest, AMissingFileGivesTheDefaults) {
    EXPECT_EQ(readMainSettings(IniFile(path)), MainSettings{});
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MainSettingsTest, WritesTheKeysOfTheWindowInTheirOrder) {
    writeMainSettings(IniFile(path), MainSettings{});
    EXPECT_EQ(fromCp932(contentOf(path)),
              u"[rv_Lbl_Postprn]\r\n"
              "Addr_Font=1\r\n"
              "E_ZIP=\r\nE_AD1=\r\nE_AD2=\r\nE_CUS=\r\nE_TEL=\r\nE_G1=\r\nE_G2=\r\nE_G3=\r\n"
              "OP023My=\r\nOP023MyZip=\r\nOP023MyADD1=\r\nOP023MyADD2=\r\nOP023MyTEL=\r\n"
              "ComboBox_SEL=0\r\n"
              "ASLIPNO=1\r\n"
              "S_1=0\r\nS_2=0\r\nS_3=0\r\nS_11=0\r\nS_12=0\r\n"
              "ASLIPNO_31=1\r\n"
              "S_31=0\r\n"
              "E_31=\r\n"_s);
}

TEST_F(MainSettingsTest, ReadsAHandWrittenFile) {
    ASSERT_TRUE(QFile::copy(fixture(u"hand_written.ini"_s), path));
    const MainSettings settings = readMainSettings(IniFile(path));
    EXPECT_EQ(settings.printerNumber, 2);
    EXPECT_EQ(settings.printTop, 31);
    EXPECT_EQ(settings.printLeft, -7);
    EXPECT_EQ(settings.paperKind, 6);
    EXPECT_EQ(settings.addressFont, 0);
    EXPECT_EQ(settings.sender,
              (Destination{u"100-0001"_s, u"東京都千代田区千代田１－１"_s, u"～サンプルビル５Ｆ①"_s,
                           u"株式会社　髙橋商店"_s, u"03-1234-5678"_s}));
    EXPECT_EQ(settings.destination, (Destination{u"150-0002"_s, u"東京都渋谷区渋谷２丁目"_s, u""_s,
                                                 u"  山田　太郎  "_s, u"090-0000-0000"_s}));
    EXPECT_EQ(settings.items, (std::array{u"ソーダ表示"_s, u""_s, u"品物３"_s}));
    // The stored amounts come back as stored, even where they do not add up.
    EXPECT_EQ(settings.slipNumber, u"41"_s);
    EXPECT_EQ(settings.quantity, u"1,234"_s);
    EXPECT_EQ(settings.unitPrice, u"500"_s);
    EXPECT_EQ(settings.amount, u"617000"_s);
    EXPECT_EQ(settings.shipping, u"800"_s);
    EXPECT_EQ(settings.total, u"999"_s);
    EXPECT_EQ(settings.receiptNumber, u"31"_s);
    EXPECT_EQ(settings.receiptAmount, u"3000"_s);
    EXPECT_EQ(settings.receiptNote, u"お品代として"_s);
}

TEST_F(MainSettingsTest, DocumentNumbersAreStoredAsWholeNumbersOrZero) {
    const struct {
        QString typed;
        int stored;
    } cases[] = {
        {u"12"_s, 12}, {u"-3"_s, -3},         {u"12.5"_s, 0},
        {u""_s, 0},    {u"99999999999"_s, 0}, {u"1,000"_s, 0},
    };
    for (const auto& c : cases) {
        MainSettings settings;
        settings.slipNumber = c.typed;
        settings.receiptNumber = c.typed;
        writeMainSettings(IniFile(path), settings);
        const IniFile file(path);
        EXPECT_EQ(file.readString(kSettingsSection, u"ASLIPNO", {}), QString::number(c.stored))
            << c.typed.toStdString();
        EXPECT_EQ(file.readString(kSettingsSection, u"ASLIPNO_31", {}), QString::number(c.stored))
            << c.typed.toStdString();
    }
}

TEST_F(MainSettingsTest, WhatIsWrittenComesBack) {
    MainSettings settings;
    settings.paperKind = -1;
    settings.addressFont = 2;
    settings.sender = {u"〒100"_s, u" 先頭に空白"_s, u"\"引用\""_s, u"依頼主"_s, u"03"_s};
    settings.destination = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    settings.items = {u"品名１"_s, u"'品名２'"_s, u"品名３ "_s};
    settings.slipNumber = u"7"_s;
    settings.quantity = u"1.5"_s;
    settings.unitPrice = u"-200"_s;
    settings.amount = u"3"_s;
    settings.shipping = u"4"_s;
    settings.total = u"5"_s;
    settings.receiptNumber = u"8"_s;
    settings.receiptAmount = u"9"_s;
    settings.receiptNote = u"但し書き"_s;
    writeMainSettings(IniFile(path), settings);
    EXPECT_EQ(readMainSettings(IniFile(path)), settings);
}

}  // namespace

// The code of an address, found on the real dictionary.
#include <gtest/gtest.h>

#include "postal/postal_code.h"
#include "postal/postal_lookup.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Looks the address up in the built-in index and returns the codes as text, in the order found, so
// the lists expected below fix that order too. The outcome is handed out only when a caller passes
// a place for it.
QStringList codesOf(QStringView address, AddressCode::Outcome* outcome = nullptr) {
    const AddressCode found = codeOfAddress(AddressIndex::builtIn(), address);
    if (outcome != nullptr) {
        *outcome = found.outcome;
    }
    QStringList codes;
    for (const quint32 code : found.codes) {
        codes.append(formatPostalCode(code));
    }
    return codes;
}

}  // namespace

TEST(AddressLookupTest, OneCodeWithOrWithoutPrefectureAndDistrict) {
    // The prefecture and the district may each be left out, as with 倶知安町 and 多賀町. 一円 and 一番割 begin
    // with a numeral that belongs to the name and must not be taken for a house number.
    const struct {
        QString address;
        QString code;
    } cases[] = {
        {u"東京都千代田区千代田1-1"_s, u"100-0001"_s},
        {u"千代田区千代田１－１"_s, u"100-0001"_s},
        {u"東京都 千代田区 霞ヶ関 3丁目"_s, u"100-0013"_s},
        {u"北海道虻田郡倶知安町南1条西3丁目"_s, u"044-0031"_s},
        {u"倶知安町南一条西"_s, u"044-0031"_s},
        {u"滋賀県犬上郡多賀町多賀 123"_s, u"522-0341"_s},
        {u"滋賀県多賀町一円1"_s, u"522-0317"_s},  // a town named 一円
        {u"愛知県清須市春日一番割10"_s, u"452-0961"_s},
        {u"広島県府中市"_s, u"726-0000"_s},
    };
    for (const auto& c : cases) {
        AddressCode::Outcome outcome;
        EXPECT_EQ(codesOf(c.address, &outcome), QStringList{c.code}) << c.address.toStdString();
        EXPECT_EQ(outcome, AddressCode::Outcome::One) << c.address.toStdString();
    }
}

TEST(AddressLookupTest, ChomeRangesOfTheNotesPickTheCode) {
    EXPECT_EQ(codesOf(u"北海道札幌市中央区大通西5丁目"), QStringList{u"060-0042"_s});
    EXPECT_EQ(codesOf(u"札幌市中央区大通西二十五丁目1"), QStringList{u"064-0820"_s});
    // Without the word 丁目 the first number after the town counts as one: 19 falls to the same code
    // as 5, while 25 above belongs to the other.
    EXPECT_EQ(codesOf(u"札幌市中央区大通西19-1"), QStringList{u"060-0042"_s});
    // No 丁目 given: both codes of the town, and no guess.
    AddressCode::Outcome outcome;
    EXPECT_EQ(codesOf(u"札幌市中央区大通西", &outcome),
              (QStringList{u"060-0042"_s, u"064-0820"_s}));
    EXPECT_EQ(outcome, AddressCode::Outcome::Several);
    // A 丁目 that no note lists.
    EXPECT_EQ(codesOf(u"札幌市中央区大通西30丁目", &outcome), QStringList{});
    EXPECT_EQ(outcome, AddressCode::Outcome::None);
}

TEST(AddressLookupTest, KyotoStreetDirectionsDoNotStopTheMatch) {
    // The street and direction stand between the ward and the town and have to be skipped to reach
    // the town. For 稲荷町 they also decide: with a street one code is left, without it all three
    // come back.
    const struct {
        QString address;
        QStringList codes;
    } cases[] = {
        {u"京都市中京区烏丸通二条下ル秋野々町"_s, {u"604-0847"_s}},
        {u"京都府京都市中京区烏丸通二条下る秋野々町５１２"_s, {u"604-0847"_s}},
        {u"京都市下京区四条通烏丸東入長刀鉾町20"_s, {u"600-8008"_s}},
        {u"京都市下京区四条通烏丸東入ル長刀鉾町"_s, {u"600-8008"_s}},
        // Three towns of one name in one ward: the street the note lists tells them apart.
        {u"京都市下京区河原町通四条下る稲荷町"_s, {u"600-8022"_s}},
        {u"京都市下京区七条通木屋町東入稲荷町"_s, {u"600-8133"_s}},
        {u"京都市下京区稲荷町"_s, {u"600-8022"_s, u"600-8098"_s, u"600-8133"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codesOf(c.address), c.codes) << c.address.toStdString();
    }
}

// 12階 and １２Ｆ both pick the code of floor 12. 地下1階 must not be read as floor 1, so it gets the
// building's general code, as does an address without a floor. Without the building's name the
// town's code applies.
TEST(AddressLookupTest, HighRiseBuildingsHaveCodesOfTheirFloors) {
    EXPECT_EQ(codesOf(u"東京都千代田区霞が関3-2-5 霞が関ビル12階"), QStringList{u"100-6012"_s});
    EXPECT_EQ(codesOf(u"千代田区霞が関三丁目２－５　霞が関ビル１２Ｆ"), QStringList{u"100-6012"_s});
    // The floor not given, or a floor without a code of its own.
    EXPECT_EQ(codesOf(u"千代田区霞が関3-2-5 霞が関ビル"), QStringList{u"100-6090"_s});
    EXPECT_EQ(codesOf(u"千代田区霞が関3-2-5 霞が関ビル地下1階"), QStringList{u"100-6090"_s});
    EXPECT_EQ(codesOf(u"千代田区霞が関1-3-1"), QStringList{u"100-0013"_s});
}

TEST(AddressLookupTest, CityWithoutTownGivesTheCitysCode) {
    const AddressCode found = codeOfAddress(AddressIndex::builtIn(), u"三重県桑名郡木曽岬町");
    // The index holds codes as plain numbers, so 4980000 is 498-0000.
    EXPECT_EQ(found.codes, QList<quint32>{4980000});
    // Tells a caller that the code stands for the city as a whole and that no town was matched.
    EXPECT_FALSE(found.townFound);
    EXPECT_EQ(codesOf(u"東京都利島村1"), QStringList{u"100-0301"_s});
}

TEST(AddressLookupTest, CityNameOfTwoPrefecturesWithoutPrefectureIsSeveral) {
    AddressCode::Outcome outcome;
    // Two cities share this name, so both codes come back; with 広島県 in front, as in the first
    // test, only 726-0000 is left.
    EXPECT_EQ(codesOf(u"府中市", &outcome), (QStringList{u"183-0000"_s, u"726-0000"_s}));
    EXPECT_EQ(outcome, AddressCode::Outcome::Several);
}

TEST(AddressLookupTest, AddressesThatNameNoCity) {
    // A prefecture alone is not enough, and neither is a house number: without a city the result
    // is empty.
    for (const QString& address : {u""_s, u"山田 太郎"_s, u"1-2-3"_s, u"東京都"_s}) {
        AddressCode::Outcome outcome;
        EXPECT_EQ(codesOf(address, &outcome), QStringList{}) << address.toStdString();
        EXPECT_EQ(outcome, AddressCode::Outcome::None);
    }
}

TEST(AddressLookupTest, BusinessCodesAreNotProposedForAnAddress) {
    // 千代田1-1 is also the address of the business code 100-8111.
    EXPECT_EQ(codesOf(u"東京都千代田区千代田1-1 宮内庁"), QStringList{u"100-0001"_s});
}

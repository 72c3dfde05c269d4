// A code checked against an address, on the real dictionary.
#include <gtest/gtest.h>

#include "postal/postal_lookup.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Outcome = PostalCheck::Outcome;

// Each case runs against the index of the built-in dictionary, so the expected towns and messages
// follow the rows compiled into the program.
PostalCheck check(QStringView code, QStringView address) {
    return checkPostalCode(AddressIndex::builtIn(), code, address);
}

}  // namespace

TEST(PostalCheckTest, AgreesWhereTheAddressLiesInATownOfTheCode) {
    // An address agrees even when it is looser than the dictionary: the prefecture or district may
    // be missing, digits may be full-width, and Kyoto street directions may stand before the town.
    // The 丁目 picks between codes of one town: 大通西5丁目 lies in the 1 to 19 of 060-0042, while 20丁目
    // needs 064-0820, which runs from 20 to 28.
    const struct {
        QString code;
        QString address;
    } cases[] = {
        {u"100-0001"_s, u"東京都千代田区千代田1-1"_s},
        {u"１００－０００１"_s, u"千代田区千代田１－１"_s},
        {u"060-0042"_s, u"札幌市中央区大通西5丁目"_s},
        {u"0640820"_s, u"北海道札幌市中央区大通西20丁目"_s},
        {u"060-0042"_s, u"札幌市中央区大通西"_s},  // no 丁目: nothing rules it out
        {u"452-0961"_s, u"愛知県清須市春日一番割10"_s},
        {u"498-0000"_s, u"三重県桑名郡木曽岬町"_s},
        {u"498-0000"_s, u"愛知県弥富市"_s},
        {u"044-0031"_s, u"倶知安町南1条西3丁目"_s},
        {u"604-0847"_s, u"京都市中京区烏丸通二条下ル秋野々町"_s},
        {u"600-8008"_s, u"京都市下京区四条通烏丸東入長刀鉾町20"_s},
        {u"100-6012"_s, u"千代田区霞が関3-2-5 霞が関ビル12階"_s},
        {u"100-8111"_s, u"東京都千代田区千代田1-1"_s},  // a business code
        {u"600-8688"_s, u"京都市下京区長刀鉾町20"_s},   // Kyoto's business code
        {u"100-0000"_s, u"東京都千代田区千代田1-1"_s},  // the city's own code
        {u"100-0301"_s, u"東京都利島村248"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check(c.code, c.address).outcome, Outcome::Agrees)
            << c.code.toStdString() << " " << c.address.toStdString();
    }
}

TEST(PostalCheckTest, DisagreesAndSaysWhatTheCodeMeans) {
    // A right town is not enough when the note or the building differs: 25丁目 is beyond 19,
    // 100-0013 leaves out listed buildings, and floor 13 is not the floor 12 of 100-6012. For
    // 452-0961 the message names two towns and counts the rest, 2 + 64 = 66.
    const struct {
        QString code;
        QString address;
        QString message;
    } cases[] = {
        {u"100-0002"_s, u"東京都千代田区千代田1-1"_s,
         u"住所と一致しません: 100-0002 は 東京都千代田区皇居外苑"_s},
        {u"1000001"_s, u"大阪府大阪市北区梅田1-1"_s,
         u"住所と一致しません: 100-0001 は 東京都千代田区千代田"_s},
        {u"060-0042"_s, u"札幌市中央区大通西25丁目"_s,
         u"住所と一致しません: 060-0042 は 北海道札幌市中央区大通西（１〜１９丁目）"_s},
        {u"100-0013"_s, u"千代田区霞が関3-2-5 霞が関ビル12階"_s,
         u"住所と一致しません: 100-0013 は 東京都千代田区霞が関（次のビルを除く）"_s},
        {u"100-6012"_s, u"千代田区霞が関3-2-5 霞が関ビル13階"_s,
         u"住所と一致しません: 100-6012 は 東京都千代田区霞が関 霞が関ビル １２階"_s},
        {u"452-0961"_s, u"東京都千代田区千代田1-1"_s,
         u"住所と一致しません: 452-0961 は 愛知県清須市春日明河原、愛知県清須市春日一番割 ほか64件"_s},
        {u"100-0001"_s, u"Chiyoda 1-1"_s,
         u"住所と一致しません: 100-0001 は 東京都千代田区千代田"_s},
    };
    for (const auto& c : cases) {
        const PostalCheck result = check(c.code, c.address);
        EXPECT_EQ(result.outcome, Outcome::Disagrees) << c.address.toStdString();
        // The code is written out with its hyphen however it was typed, so 1000001 appears as
        // 100-0001.
        EXPECT_EQ(result.message(), c.message);
    }
}

TEST(PostalCheckTest, UnknownCodesNoCodeAndNoAddress) {
    const PostalCheck unknown = check(u"999-9999", u"東京都千代田区千代田1-1");
    EXPECT_EQ(unknown.outcome, Outcome::UnknownCode);
    EXPECT_EQ(unknown.message(), u"郵便番号 999-9999 は見つかりません"_s);

    // Six digits are still an unknown code, not a missing one. The message repeats the typed text
    // with its outer blanks removed.
    const PostalCheck shortCode = check(u" 100-000 ", u"東京都千代田区千代田1-1");
    EXPECT_EQ(shortCode.outcome, Outcome::UnknownCode);
    EXPECT_EQ(shortCode.message(), u"郵便番号 100-000 は見つかりません"_s);

    EXPECT_EQ(check(u"", u"東京都千代田区千代田1-1").outcome, Outcome::NoCode);
    EXPECT_EQ(check(u"  ", u"東京都千代田区千代田1-1").outcome, Outcome::NoCode);
    // Blanks alone count as no address, and this outcome has an empty message, just as agreement
    // has.
    const PostalCheck noAddress = check(u"100-0001", u" ");
    EXPECT_EQ(noAddress.outcome, Outcome::NoAddress);
    EXPECT_EQ(noAddress.message(), QString());
    EXPECT_EQ(check(u"100-0001", u"東京都千代田区千代田1-1").message(), QString());
}

TEST(PostalCheckTest, TwoAddressLinesAgreeInEitherOrderOrEachAlone) {
    const struct {
        QString code;
        QString line1;
        QString line2;
        Outcome outcome;
    } cases[] = {
        {u"100-6012"_s, u"霞が関ビル12階"_s, u"東京都千代田区霞が関3-2-5"_s, Outcome::Agrees},
        {u"100-0001"_s, u"グランドメゾン101"_s, u"東京都千代田区千代田1-1"_s, Outcome::Agrees},
        {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"グランドメゾン101"_s, Outcome::Agrees},
        {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u""_s, Outcome::Agrees},
        // A line that reads as another place on its own does not make a mismatch agree.
        {u"100-0002"_s, u"グランドメゾン101"_s, u"東京都千代田区千代田1-1"_s, Outcome::Disagrees},
        {u"100-0002"_s, u"東京都千代田区千代田1-1"_s, u"大阪府大阪市北区梅田1-1"_s,
         Outcome::Disagrees},
        {u"999-9999"_s, u"霞が関ビル12階"_s, u"東京都千代田区霞が関3-2-5"_s, Outcome::UnknownCode},
    };
    for (const auto& c : cases) {
        const PostalCheck result =
            checkPostalCodeOfLines(AddressIndex::builtIn(), c.code, c.line1, c.line2);
        EXPECT_EQ(result.outcome, c.outcome)
            << c.code.toStdString() << " " << c.line1.toStdString() << " / "
            << c.line2.toStdString();
    }
    EXPECT_EQ(checkPostalCodeOfLines(AddressIndex::builtIn(), u"100-0002", u"グランドメゾン101",
                                     u"東京都千代田区千代田1-1")
                  .message(),
              u"住所と一致しません: 100-0002 は 東京都千代田区皇居外苑"_s);
}

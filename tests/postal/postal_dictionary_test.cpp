// The dictionary compiled into the program, looked up by code on real rows, and the reading of
// the file's format.
#include <gtest/gtest.h>

#include "postal/postal_dictionary.h"
#include "postal/postal_lookup.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const PostalDictionary& dictionary() {
    return PostalDictionary::builtIn();
}

// Gives the places alone, in the order of the entries. Notes, buildings and business names are not
// part of placeText, so towns can be compared without them.
QStringList placeTexts(const QList<PostalEntry>& entries) {
    QStringList texts;
    for (const PostalEntry& entry : entries) {
        texts.append(entry.placeText());
    }
    return texts;
}

}  // namespace

TEST(PostalDictionaryTest, HoldsAllOfJapan) {
    // Lower bounds instead of exact counts stay true when a data update adds or drops a few rows.
    EXPECT_GT(dictionary().rowCount(), 140000);
    EXPECT_GT(dictionary().placeCount(), 1800);
}

TEST(PostalDictionaryTest, CodeWithOneTown) {
    const QList<PostalEntry> entries = dictionary().entriesOf(u"100-0001");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].code, 1000001u);
    EXPECT_EQ(entries[0].prefecture, u"東京都"_s);
    EXPECT_EQ(entries[0].city, u"千代田区"_s);
    EXPECT_EQ(entries[0].town, u"千代田"_s);
    EXPECT_EQ(entries[0].placeText(), u"東京都千代田区千代田"_s);
}

TEST(PostalDictionaryTest, CodeWrittenAnyWayFindsTheSameTowns) {
    // The lookup by number sets the expected result, and each written form has to lead to the same
    // entry. The row of this code has a note about buildings, which does not show in the place
    // text.
    const QStringList expected = placeTexts(dictionary().entriesOf(1000013));
    EXPECT_EQ(expected, QStringList{u"東京都千代田区霞が関"_s});
    for (const QString& written : {u"1000013"_s, u"100-0013"_s, u"１００－００１３"_s,
                                   u"１００００１３"_s, u"〒100-0013"_s}) {
        EXPECT_EQ(placeTexts(dictionary().entriesOf(written)), expected) << written.toStdString();
    }
}

TEST(PostalDictionaryTest, CodeWithSeveralTownsKeepsThemAll) {
    // One code for 66 towns of 清須市 (most of them restored from the second package).
    const QStringList texts = addressTextsOf(dictionary(), u"452-0961");
    EXPECT_EQ(texts.size(), 66);
    // The first text is checked by its position, so the order of the entries counts here, while
    // the second town may stand anywhere in the list.
    EXPECT_EQ(texts.first(), u"愛知県清須市春日明河原"_s);
    EXPECT_TRUE(texts.contains(u"愛知県清須市春日一番割"_s));
}

TEST(PostalDictionaryTest, CodeSharedByTwoCitiesOfTwoPrefectures) {
    EXPECT_EQ(addressTextsOf(dictionary(), u"498-0000"),
              (QStringList{u"愛知県弥富市"_s, u"三重県桑名郡木曽岬町"_s}));
}

TEST(PostalDictionaryTest, NotesStayBesideTheTown) {
    // The note comes without its brackets, and the town may be empty when the row stands for a
    // whole city. The word 一円 shows why the two are kept apart: for 1000301 it is a note, for
    // 5220317 it is the name of the town.
    const struct {
        QString code;
        QString town;
        QString note;
    } cases[] = {
        {u"0600042"_s, u"大通西"_s, u"１〜１９丁目"_s},
        {u"0640820"_s, u"大通西"_s, u"２０〜２８丁目"_s},
        {u"1000004"_s, u"大手町"_s, u"次のビルを除く"_s},
        {u"0010000"_s, u""_s, u"以下に掲載がない場合"_s},
        {u"1000301"_s, u""_s, u"一円"_s},
        {u"6008022"_s, u"稲荷町"_s, u"河原町通四条下る、河原町通四条下る２丁目"_s},
        {u"5220317"_s, u"一円"_s, u""_s},  // a town that is called 一円
    };
    for (const auto& c : cases) {
        const QList<PostalEntry> entries = dictionary().entriesOf(c.code);
        // The entry is read by index next, so a wrong count ends the whole test, and the streamed
        // code tells which case it was.
        ASSERT_EQ(entries.size(), 1) << c.code.toStdString();
        EXPECT_EQ(entries[0].town, c.town) << c.code.toStdString();
        EXPECT_EQ(entries[0].note, c.note) << c.code.toStdString();
    }
}

TEST(PostalDictionaryTest, RowsThatJapanPostSplitAreOne) {
    // A note too long for one row is spread over several in the source data. Checking both its
    // start and its end shows that the pieces were joined in order into a single entry.
    const QList<PostalEntry> entries = dictionary().entriesOf(9960301);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].town, u"南山"_s);
    EXPECT_TRUE(entries[0].note.startsWith(u"４３０番地以上"_s));
    EXPECT_TRUE(entries[0].note.endsWith(u"肘折、平林"_s));
}

TEST(PostalDictionaryTest, DistrictsOfHokkaidoStayInTheCity) {
    const QList<PostalEntry> entries = dictionary().entriesOf(u"044-0031");
    ASSERT_EQ(entries.size(), 1);
    // The district 虻田郡 belongs to the city field, not to a field of its own, so text built from
    // the city carries it too.
    EXPECT_EQ(entries[0].city, u"虻田郡倶知安町"_s);
    EXPECT_EQ(entries[0].placeText(), u"北海道虻田郡倶知安町南一条西"_s);
}

TEST(PostalDictionaryTest, BuildingFloorsAndBusinesses) {
    const QList<PostalEntry> floor = dictionary().entriesOf(1006012);
    ASSERT_EQ(floor.size(), 1);
    EXPECT_EQ(floor[0].placeText(), u"東京都千代田区霞が関"_s);
    // The description adds the building and floor to the place text, which leaves them out.
    EXPECT_EQ(floor[0].description(), u"東京都千代田区霞が関 霞が関ビル １２階"_s);

    const QList<PostalEntry> business = dictionary().entriesOf(1008111);
    ASSERT_EQ(business.size(), 1);
    EXPECT_EQ(business[0].business, u"宮内庁"_s);
    // For a business the street number is joined to the town, while the name of the business stays
    // in its own field.
    EXPECT_EQ(business[0].placeText(), u"東京都千代田区千代田１－１"_s);
}

TEST(PostalDictionaryTest, UnknownCodesAndNonCodesFindNothing) {
    // A number without a row and a text that is no code give the same empty list, so a caller
    // cannot tell them apart by the result.
    EXPECT_TRUE(dictionary().entriesOf(9999999).isEmpty());
    EXPECT_TRUE(dictionary().entriesOf(u"999-9999").isEmpty());
    EXPECT_TRUE(dictionary().entriesOf(u"100-000").isEmpty());
    EXPECT_TRUE(dictionary().entriesOf(u"").isEmpty());
}

TEST(PostalDictionaryTest, ReadsTheFormatWithCarriedPlacesAndShortRows) {
    // An empty prefecture and city take over those of the row before, so 1000004 and 1008111 lie
    // in 東京都千代田区. A row may end after the town, but the town column itself must be there, even
    // when it is empty.
    const QByteArray tsv =
        "code\tprefecture\tcity\ttown\tnote\tbuilding\tbusiness\tstreet\n"
        "1000001\t東京都\t千代田区\t千代田\n"
        "1000004\t\t\t大手町\t次のビルを除く\n"
        "1008111\t\t\t千代田\t\t\t宮内庁\t１－１\n"
        "4980000\t愛知県\t弥富市\t\t以下に掲載がない場合\n"
        "4980000\t三重県\t桑名郡木曽岬町\t\n";
    QString error;
    const std::optional<PostalDictionary> read = PostalDictionary::fromTsv(tsv, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->rowCount(), 5);
    // Carried rows add no place: the five rows name only 千代田区, 弥富市 and 木曽岬町.
    EXPECT_EQ(read->placeCount(), 3);
    // value(0) gives a default entry when the list is empty, so a failed lookup shows as a wrong
    // text and not as an index out of range.
    EXPECT_EQ(read->entriesOf(1000004).value(0).description(),
              u"東京都千代田区大手町（次のビルを除く）"_s);
    EXPECT_EQ(read->entriesOf(1008111).value(0).description(),
              u"東京都千代田区千代田１－１ 宮内庁"_s);
    EXPECT_EQ(addressTextsOf(*read, u"4980000"),
              (QStringList{u"愛知県弥富市"_s, u"三重県桑名郡木曽岬町"_s}));
}

TEST(PostalDictionaryTest, FaultsOfTheFileAreNamed) {
    const QByteArray header = "code\tprefecture\tcity\ttown\tnote\tbuilding\tbusiness\tstreet\n";
    const struct {
        QByteArray tsv;
        QString error;
    } cases[] = {
        {"1000001\t東京都\t千代田区\t千代田\n", u"郵便番号データの見出し行がありません"_s},
        {header + "100001\t東京都\t千代田区\t千代田\n",
         u"郵便番号データの 2 行目が読めません: 郵便番号が7桁の数字ではありません"_s},
        {header + "1000002\t東京都\t千代田区\t皇居外苑\n1000001\t\t\t千代田\n",
         u"郵便番号データの 3 行目が読めません: 郵便番号の順に並んでいません"_s},
        {header + "1000001\t\t\t千代田\n",
         u"郵便番号データの 2 行目が読めません: 都道府県と市区町村がありません"_s},
        {header + "1000001\t東京都\t\t千代田\n",
         u"郵便番号データの 2 行目が読めません: 都道府県と市区町村の片方だけがあります"_s},
        {header + "1000001\t東京都\t千代田区\n",
         u"郵便番号データの 2 行目が読めません: 欄が足りません"_s},
        {header + "1000001\t東京都\t千代田区\ta\tb\tc\td\te\tf\n",
         u"郵便番号データの 2 行目が読めません: 欄が多すぎます"_s},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps the message of an earlier one from passing for this
        // one.
        QString error;
        EXPECT_FALSE(PostalDictionary::fromTsv(c.tsv, &error));
        EXPECT_EQ(error, c.error);
    }
}

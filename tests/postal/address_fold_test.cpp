// The form in which addresses and the dictionary's names are compared.
#include <gtest/gtest.h>

#include "postal/address_fold.h"

using namespace Qt::Literals::StringLiterals;

// Folds both writings and compares the results with each other, so the folded form itself may
// change as long as the pairs still meet.
TEST(AddressFoldTest, WritingsOfOneAddressFoldAlike) {
    const struct {
        QString a;
        QString b;
    } same[] = {
        {u"霞が関"_s, u"霞ヶ関"_s},
        {u"霞ケ関"_s, u"霞ヵ関"_s},
        {u"自由が丘"_s, u"自由ガ丘"_s},
        {u"丸の内"_s, u"丸ノ内"_s},
        {u"一ツ橋"_s, u"一ッ橋"_s},
        {u"大通西５丁目"_s, u"大通西五丁目"_s},
        {u"北一条西２３"_s, u"北1条西23"_s},
        {u"１－２－３"_s, u"1ー2ー3"_s},
        {u"１－２－３"_s, u"1−2‐3"_s},
        {u"高田馬場"_s, u"髙田馬場"_s},
        {u"長谷川澤"_s, u"長谷川沢"_s},
        {u"東京都 千代田区　千代田"_s, u"東京都千代田区千代田"_s},
        {u"ｶｽﾐｶﾞｾｷﾋﾞﾙ"_s, u"カスミガセキビル"_s},
        {u"烏丸通二条下ル"_s, u"烏丸通り二条下る"_s},
        {u"烏丸通二条上ガル"_s, u"烏丸通二条上る"_s},
        {u"四条通烏丸東入ル"_s, u"四条通烏丸東入"_s},
        {u"四条通烏丸東入る"_s, u"四条通烏丸東入"_s},
        {u"１２ｆ"_s, u"12F"_s},
        {u"１〜１９丁目"_s, u"1~19丁目"_s},
    };
    for (const auto& c : same) {
        EXPECT_EQ(foldAddress(c.a), foldAddress(c.b)) << c.a.toStdString();
    }
}

// Guards against folding too much, which would make different towns equal. Here some folded forms
// are fixed exactly.
TEST(AddressFoldTest, KeepsWhatTellsNamesApart) {
    EXPECT_NE(foldAddress(u"本町"), foldAddress(u"本通"));
    EXPECT_NE(foldAddress(u"二十日町"), foldAddress(u"二日町"));
    // The long vowel mark is a dash only after a digit.
    EXPECT_EQ(foldAddress(u"センター"), u"センター"_s);
    EXPECT_EQ(foldAddress(u"ビル"), u"ビル"_s);
    // Kanji numerals are converted by value and not digit by digit: 二十三 is 2 times 10 plus 3. A 十
    // without a digit before it counts as one ten.
    EXPECT_EQ(foldAddress(u"二十三"), u"23"_s);
    EXPECT_EQ(foldAddress(u"十"), u"10"_s);
}

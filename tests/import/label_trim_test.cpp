/*
 * Checks the cleaning of pasted address lines before they are sorted into fields. Captions such as
 * お名前 or TEL and the blanks around a line are removed, and lines that begin with a long enough
 * number are folded to half width. The result has a fixed number of lines, and the seventh is
 * treated differently from the others.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "import/label_trim.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString firstLine(const QString& line) {
    // The line is pasted alone and so lands at index 0, where the special treatment of the seventh
    // line does not reach it.
    return TrimLabels({line})[0];
}

TEST(TrimLabels, RemovesCaptionsAndBlanks) {
    // Removal knows no word borders, so wanted text can go too: 10:30 loses its colon and becomes
    // 1030. In TETELL the first removal takes the inner TEL and joins TE and L into a new TEL,
    // which the later entry removes.
    const struct {
        QString pasted;
        QString kept;
    } cases[] = {
        {u"お名前：山田 太郎"_s, u"山田 太郎"_s},
        {u"〒100-0001"_s, u"100-0001"_s},
        {u"〒 100-0001"_s, u"100-0001"_s},
        {u"ＴＥＬ：03-0000-0000"_s, u"03-0000-0000"_s},
        {u"電話番号 03-0000-0000"_s, u"03-0000-0000"_s},
        {u"ご住所：東京都港区1-1"_s, u"東京都港区1-1"_s},
        {u"お名前：　山田　太郎　"_s, u"山田　太郎"_s},
        {u"お届け先"_s, QString()},
        {u"【お届け先】"_s, u"【】"_s},
        {u"：: 〒 TEL　℡"_s, QString()},
        // Plain substring removal, inside words too.
        {u"ところざわ市"_s, u"ざわ市"_s},
        {u"営業 10:30"_s, u"営業 1030"_s},
        {u"電話局前"_s, u"局前"_s},
        {u"おところ１東京都"_s, u"東京都"_s},
        {u"住所２サンプルビル"_s, u"サンプルビル"_s},
        // The second "TEL" of the list sees what removing the first one joined.
        {u"TETELL"_s, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstLine(c.pasted), c.kept) << qPrintable(c.pasted);
    }
}

TEST(TrimLabels, FoldsLinesThatBeginWithANumberOfThreeDigits) {
    // Folding depends on how long the number is once read. 100 has three characters and folds the
    // line, kana included; 03 is read as 3 and 090 as 90, so both stay. 0.5 also has three
    // characters and folds.
    const struct {
        QString pasted;
        QString kept;
    } cases[] = {
        {u"100-0001 東京都港区1-1 サンプルマンション101"_s,
         u"100-0001 東京都港区1-1 ｻﾝﾌﾟﾙﾏﾝｼｮﾝ101"_s},
        {u"１２３－４５６７"_s, u"123-4567"_s},
        {u"〒１００－０００１　東京都"_s, u"100-0001 東京都"_s},
        // The probe reads 3 and 90: one and two characters.
        {u"03-0000-0000 ヤマダ"_s, u"03-0000-0000 ヤマダ"_s},
        {u"090-0000-0000 ヤマダ"_s, u"090-0000-0000 ヤマダ"_s},
        {u"０３－００００－００００"_s, u"０３－００００－００００"_s},
        {u"12 ヤマダ"_s, u"12 ヤマダ"_s},
        {u"0.5 ヤマダ"_s, u"0.5 ﾔﾏﾀﾞ"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstLine(c.pasted), c.kept) << qPrintable(c.pasted);
    }
}

TEST(TrimLabels, TheSeventhLineIsFoldedBeforeAndAfterItsCaptionsGo) {
    // The last two entries are the same text, so any difference in the result comes from the
    // position alone.
    const QStringList pasted{u"a"_s,
                             u"b"_s,
                             u"c"_s,
                             u"d"_s,
                             u"e"_s,
                             u"Ｔｅｌ ０３ ヤマダ　タロウ"_s,
                             u"Ｔｅｌ ０３ ヤマダ　タロウ"_s};
    const WorkLines w = TrimLabels(pasted);
    // Here ０３ counts as one character, so the sixth line loses its caption but keeps its full
    // width.
    EXPECT_EQ(w[5], u"０３ ヤマダ　タロウ"_s);
    EXPECT_EQ(w[6], u"03 ﾔﾏﾀﾞ ﾀﾛｳ"_s);
}

TEST(TrimLabels, KeepsSevenLines) {
    QStringList pasted;
    for (int i = 1; i <= 10; ++i) {
        pasted.append(u"行%1"_s.arg(i));
    }
    const WorkLines w = TrimLabels(pasted);
    EXPECT_EQ(w[0], u"行1"_s);
    EXPECT_EQ(w[6], u"行7"_s);

    const WorkLines few = TrimLabels({u"  氏名 山田  "_s});
    EXPECT_EQ(few[0], u"山田"_s);
    // Unused lines are empty, not absent, so callers can index all of them.
    for (qsizetype k = 1; k < kWorkLineCount; ++k) {
        EXPECT_TRUE(few[k].isEmpty());
    }
}

}  // namespace

// The whole transfer on plain text, with the wrapping box's real measure.
#include <gtest/gtest.h>

#include <QStringList>

#include "import/transfer.h"
#include "print/wrap_box_measure.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Joins the lines with line feeds, as one pasted text, so splitting, wrapping and packing all run
// before the fields are filled.
TransferOutcome transfer(const QStringList& pasted) {
    const WrapBoxMeasure wrapBox;
    return TransferText(pasted.join(u'\n'), wrapBox.measure());
}

// Puts the five fields in a fixed order so that one comparison checks them all, including those
// that must stay empty. QStringList(5) stands for all of them empty.
QStringList fields(const TransferOutcome& outcome) {
    const Destination& d = outcome.destination;
    return {d.zip, d.add1, d.add2, d.name, d.tel};
}

TEST(SplitLines, BreaksAsThePasteBoxDoes) {
    // CR followed by LF is one break, not two; a lone CR, a lone LF, U+2028, U+2029 and U+FDD0
    // each break as well. A form feed or a tab does not.
    EXPECT_EQ(SplitLines(u"a\r\nb\rc\nd\u2028e\u2029f\uFDD0g"),
              (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s}));
    // Empty text still gives one empty line, and a trailing line feed adds another.
    EXPECT_EQ(SplitLines(u""), QStringList{QString()});
    EXPECT_EQ(SplitLines(u"a\n"), (QStringList{u"a"_s, QString()}));
    EXPECT_EQ(SplitLines(u"a\f\tb"), QStringList{u"a\f\tb"_s});
}

TEST(MailMarks, CountsEveryMarkOnItsOwn) {
    EXPECT_EQ(MailMarks(u"taro@example.com"), 3);  // @, .com and .co
    EXPECT_EQ(MailMarks(u"サンプル.co商店"), 1);
    EXPECT_EQ(MailMarks(u"Sample.net Inc"), 2);  // .ne and .net
    // The marks are looked for in half-width form only, so a full-width address counts 0.
    EXPECT_EQ(MailMarks(u"ｔａｒｏ＠ｅｘａｍｐｌｅ"), 0);
    EXPECT_EQ(MailMarks(u"山田 太郎"), 0);
}

TEST(PackLines, ExaminesSixteenLinesAndDropsBlankAndMailLines) {
    QStringList pasted{u"  一 "_s, QString(), u"\t"_s, u"a@b"_s, u"二"_s};
    // The counter starts at 6 because five lines are already there, which makes each label equal
    // its position. Of the first sixteen lines the empty one, the tab and the mail line fall out,
    // leaving 13. 行17 is not read, although dropped lines would have left room for it.
    for (int i = 6; i <= 16; ++i) {
        pasted.append(u"行%1"_s.arg(i));
    }
    pasted.append(u"行17"_s);
    const QStringList packed = PackLines(pasted);
    ASSERT_EQ(packed.size(), 13);
    EXPECT_EQ(packed.first(), u"一"_s);
    EXPECT_EQ(packed.at(1), u"二"_s);
    EXPECT_EQ(packed.last(), u"行16"_s);
}

TEST(TransferText, TheWebFormExample) {
    const TransferOutcome outcome = transfer({
        u"郵便番号：100-0001"_s,
        u"都道府県：東京都"_s,
        u"住所1：千代田区千代田1-1"_s,
        u"住所2：サンプルビル3F"_s,
        u"氏名：山田 太郎"_s,
        u"電話番号：03-0000-0000"_s,
        u"メール：taro@example.com"_s,
    });
    EXPECT_FALSE(outcome.noText);
    EXPECT_EQ(fields(outcome),
              (QStringList{u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"サンプルビル3F"_s,
                           u"山田 太郎"_s, u"03-0000-0000"_s}));
    // The paste box keeps prefecture and street as separate lines without their captions; only the
    // address field joins them. The mail line is gone from both.
    EXPECT_EQ(outcome.pasteBox,
              (QStringList{u"100-0001"_s, u"東京都"_s, u"千代田区千代田1-1"_s, u"サンプルビル3F"_s,
                           u"山田 太郎"_s, u"03-0000-0000"_s}));
    // The wrapping box has sixteen rows however few are used, and still holds the text with its
    // captions.
    ASSERT_EQ(outcome.wrapBox.size(), 16);
    EXPECT_EQ(outcome.wrapBox.first(), u"郵便番号：100-0001"_s);
    EXPECT_TRUE(outcome.wrapBox.last().isEmpty());
}

TEST(TransferText, PostalCodeAndStreetOnOneLine) {
    const TransferOutcome outcome = transfer({
        u"〒100-0001 東京都千代田区千代田1-1"_s,
        u"サンプルビル3F"_s,
        u"山田 太郎 様"_s,
        u"TEL 03-0000-0000"_s,
    });
    // The street is split off the postal code and moved to the first empty line, behind the
    // telephone. The building is therefore met first and becomes the first address, the street the
    // second. The paste box keeps the blank in front of the street; the field drops it.
    EXPECT_EQ(fields(outcome),
              (QStringList{u"100-0001"_s, u"サンプルビル3F"_s, u"東京都千代田区千代田1-1"_s,
                           u"山田 太郎 様"_s, u"03-0000-0000"_s}));
    EXPECT_EQ(outcome.pasteBox, (QStringList{u"100-0001"_s, u"サンプルビル3F"_s, u"山田 太郎 様"_s,
                                             u"03-0000-0000"_s, u" 東京都千代田区千代田1-1"_s}));
}

TEST(TransferText, FullWidthNumbersEndHalfWidthAndNamesKeepTheirForms) {
    const TransferOutcome outcome = transfer({
        u"〒１００－０００１"_s,
        u"東京都千代田区千代田１－１"_s,
        u"ヤマダ　タロウ"_s,
        u"ＴＥＬ：０３－００００－００００"_s,
    });
    // Postal code and telephone are folded to half-width; the address digits and the name stay as
    // pasted.
    EXPECT_EQ(fields(outcome), (QStringList{u"100-0001"_s, u"東京都千代田区千代田１－１"_s,
                                            QString(), u"ヤマダ　タロウ"_s, u"03-0000-0000"_s}));
    // The paste box shows the telephone line as it was pasted; only the field folds it.
    EXPECT_EQ(outcome.pasteBox.at(3), u"０３－００００－００００"_s);
}

TEST(TransferText, ALineWiderThanTheWrappingBoxComesBackAsTwoLines) {
    // Sixty full-width characters: fifty fit in a row of the box.
    const QString wide = u"東京都千代田区千代田一丁目二番地サンプル第一ビル"_s.repeated(3).left(60);
    ASSERT_EQ(wide.size(), 60);
    const TransferOutcome outcome = transfer({wide, u"山田 太郎"_s});
    EXPECT_EQ(outcome.pasteBox, (QStringList{wide.left(50), wide.mid(50), u"山田 太郎"_s}));
    // The two rows count as separate lines from here on, so one pasted address fills both address
    // fields.
    EXPECT_EQ(outcome.destination.add1, wide.left(50));
    EXPECT_EQ(outcome.destination.add2, wide.mid(50));
    EXPECT_EQ(outcome.destination.name, u"山田 太郎"_s);
}

TEST(TransferText, BreaksAtTheLastBlankThatFits) {
    // Forty-six full-width characters, a blank, and a word that no longer fits the row.
    const QString first = u"東京都"_s + QString(43, u'あ');
    // 46 characters, the blank and 10 more make 57, over the 50 of a row. The break falls at the
    // blank, which disappears, instead of cutting the word after its third character.
    const QString line = first + u" 千代田区千代田一丁目"_s;
    const TransferOutcome outcome = transfer({line});
    EXPECT_EQ(outcome.pasteBox, (QStringList{first, u"千代田区千代田一丁目"_s}));
}

TEST(TransferText, MailLinesAndCompanyNamesWithMailMarksAreDropped) {
    const TransferOutcome outcome = transfer({
        u"サンプル.co商店"_s,
        u"山田 太郎"_s,
        u"taro@example.jp"_s,
    });
    // A single mark is enough to drop a line, so the shop name goes because of its ".co", and the
    // next line becomes the name.
    EXPECT_EQ(outcome.pasteBox, QStringList{u"山田 太郎"_s});
    EXPECT_EQ(outcome.destination.name, u"山田 太郎"_s);
}

TEST(TransferText, TwentyLinesLeaveSevenInThePasteBox) {
    QStringList pasted;
    for (int i = 1; i <= 20; ++i) {
        pasted.append(u"行%1"_s.arg(i));
    }
    const TransferOutcome outcome = transfer(pasted);
    // Two limits follow each other: the wrapping box takes sixteen rows, and seven of those reach
    // the paste box. None of the lines looks like a number or an address, so the first one is
    // taken as the name.
    EXPECT_EQ(outcome.pasteBox.size(), 7);
    EXPECT_EQ(outcome.pasteBox.last(), u"行7"_s);
    EXPECT_EQ(outcome.destination.name, u"行1"_s);
}

TEST(TransferText, WritesALongNameWhole) {
    const QString name(81, u'ｱ');
    const TransferOutcome outcome = transfer({name});
    // All 81 characters arrive, so the name is not cut at 80 code units, as the rest split off a
    // postal code is.
    EXPECT_EQ(outcome.destination.name, name);
    EXPECT_TRUE(outcome.destination.tel.isEmpty());
}

TEST(TransferText, NoUsableLine) {
    // No lines at all and lines that packing drops altogether must end the same way, with noText
    // set.
    for (const QStringList& pasted :
         {QStringList{}, QStringList{u" \t "_s, u"taro@example.com"_s, QString()}}) {
        const TransferOutcome outcome = transfer(pasted);
        EXPECT_TRUE(outcome.noText);
        EXPECT_TRUE(outcome.pasteBox.isEmpty());
        EXPECT_EQ(fields(outcome), QStringList(5));
    }
    EXPECT_EQ(noTextNotice(), u"転送テキストがありません"_s);
}

TEST(TransferText, OnlyCaptionsLeaveAnEmptyPasteBoxAndEmptyFields) {
    const TransferOutcome outcome = transfer({u"お届け先"_s, u"お名前："_s});
    // Captions pass as text when lines are packed and are emptied only afterwards, so noText stays
    // false although nothing is left to show.
    EXPECT_FALSE(outcome.noText);
    EXPECT_TRUE(outcome.pasteBox.isEmpty());
    EXPECT_EQ(fields(outcome), QStringList(5));
}

}  // namespace

#include <gtest/gtest.h>

#include "print/pack_printer_errors.h"
#include "print/recorded_job_canvas.h"
#include "tests/support/recording_canvas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = CanvasOp::Kind;

// Gives five operations: text, move, line, page break, text. Font and brush change after the
// break, so a replay that used the last values for both texts would fail the comparison.
void drawTwoPages(PageCanvas& canvas) {
    canvas.Font() = {u"ＭＳ Ｐ明朝"_s, 14, Qt::red, FontStyle::Bold};
    canvas.setBrushColor(Qt::yellow);
    canvas.TextOut(1, 2, u"一"_s);
    canvas.MoveTo(3, 4);
    canvas.LineTo(5, 6);
    canvas.Newpage();
    canvas.Font() = {u"ＭＳ ゴシック"_s, 9, Qt::black, FontStyle::Regular};
    canvas.setBrushColor(Qt::white);
    canvas.TextOut(7, 8, u"二"_s);
}

TEST(RecordedJobCanvas, ReplaysEveryOperationInOrderWithEachTextsFontAndBrush) {
    RecordedJobCanvas recording;
    recording.start();
    drawTwoPages(recording);
    EXPECT_EQ(recording.pageCount(), 2);

    RecordingCanvas direct;
    drawTwoPages(direct);
    RecordingCanvas replayed;
    recording.replay(replayed);
    // Has to stop the test here: the loop indexes both lists by the length of the direct one.
    ASSERT_EQ(replayed.ops.size(), direct.ops.size());
    for (size_t i = 0; i < direct.ops.size(); ++i) {
        EXPECT_EQ(replayed.ops[i].kind, direct.ops[i].kind) << i;
        EXPECT_EQ(replayed.ops[i].at, direct.ops[i].at) << i;
        EXPECT_EQ(replayed.ops[i].text, direct.ops[i].text) << i;
        if (direct.ops[i].kind == Kind::Text) {
            EXPECT_EQ(replayed.ops[i].font, direct.ops[i].font) << i;
            EXPECT_EQ(replayed.ops[i].brush, direct.ops[i].brush) << i;
        }
    }
    // A recording can be drawn again, on a second device.
    RecordingCanvas again;
    EXPECT_TRUE(recording.replay(again));
    EXPECT_EQ(again.pages(), 2);
}

TEST(RecordedJobCanvas, AReplayStoppedBetweenPagesEndsBeforeTheNextPage) {
    RecordedJobCanvas recording;
    recording.start();
    drawTwoPages(recording);
    RecordingCanvas replayed;
    int asked = 0;
    // The callback returns true on its first call, which ends the replay. The page break is not
    // passed on, so the line of page one stays the last operation.
    EXPECT_FALSE(recording.replay(replayed, [&asked] { return ++asked == 1; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(replayed.pages(), 1);
    EXPECT_EQ(replayed.ops.back().kind, Kind::LineTo);
}

TEST(RecordedJobCanvas, DrawsOnlyWhileRecordingAndADiscardedJobLeavesNothing) {
    RecordedJobCanvas recording;
    EXPECT_FALSE(recording.isRecording());
    EXPECT_THROW(recording.TextOut(0, 0, u"x"_s), EPackPrinter);
    EXPECT_THROW(recording.MoveTo(0, 0), EPackPrinter);
    EXPECT_THROW(recording.LineTo(0, 0), EPackPrinter);
    EXPECT_THROW(recording.Newpage(), EPackPrinter);

    recording.start();
    drawTwoPages(recording);
    recording.discard();
    EXPECT_FALSE(recording.isRecording());
    EXPECT_THROW(recording.TextOut(0, 0, u"x"_s), EPackPrinter);
    RecordingCanvas replayed;
    recording.replay(replayed);
    EXPECT_TRUE(replayed.ops.empty());

    // The font set before stays for the next job, as on any canvas; its drawing starts afresh.
    recording.start();
    EXPECT_EQ(recording.Font().Name, u"ＭＳ ゴシック"_s);
    recording.TextOut(0, 0, u"三"_s);
    // Starting again without discard drops the third text: an empty recording counts as one page
    // and replays nothing.
    recording.start();
    EXPECT_EQ(recording.pageCount(), 1);
    recording.replay(replayed);
    EXPECT_TRUE(replayed.ops.empty());
}

}  // namespace

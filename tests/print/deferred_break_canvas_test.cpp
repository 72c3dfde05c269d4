#include <gtest/gtest.h>

#include "print/deferred_break_canvas.h"
#include "tests/support/recording_canvas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = CanvasOp::Kind;

std::vector<Kind> kinds(const RecordingCanvas& canvas) {
    std::vector<Kind> result;
    for (const CanvasOp& op : canvas.ops) {
        result.push_back(op.kind);
    }
    return result;
}

TEST(DeferredBreakCanvas, DropsOnlyTheBreaksAtTheEnd) {
    RecordingCanvas target;
    DeferredBreakCanvas canvas(target);
    canvas.TextOut(1, 2, u"一"_s);
    canvas.Newpage();
    canvas.MoveTo(3, 4);
    canvas.LineTo(5, 6);
    canvas.Newpage();
    canvas.Newpage();
    canvas.TextOut(7, 8, u"三"_s);
    canvas.Newpage();
    EXPECT_EQ(kinds(target), (std::vector{Kind::Text, Kind::NewPage, Kind::MoveTo, Kind::LineTo,
                                          Kind::NewPage, Kind::NewPage, Kind::Text}));
    EXPECT_EQ(canvas.heldBreaks(), 1);
    canvas.flushBreaks();
    // Three breaks went through earlier and the flush adds the fourth; four breaks make five
    // pages.
    EXPECT_EQ(target.pages(), 5);
}

TEST(DeferredBreakCanvas, PassesTheFontAndBrushOfEachText) {
    RecordingCanvas target;
    DeferredBreakCanvas canvas(target);
    // The font is changed through the returned reference, with no call that could tell the target,
    // so it has to be handed over when the text is drawn.
    canvas.Font() = {u"ＭＳ Ｐ明朝"_s, 14, Qt::red, FontStyle::Bold};
    canvas.setBrushColor(Qt::yellow);
    canvas.TextOut(0, 0, u"様"_s);
    ASSERT_EQ(target.texts().size(), 1u);
    EXPECT_EQ(target.texts()[0].font, canvas.Font());
    EXPECT_EQ(target.texts()[0].brush, QColor(Qt::yellow));
}

}  // namespace

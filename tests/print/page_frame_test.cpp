#include <gtest/gtest.h>

#include "print/page_frame.h"
#include "tests/support/recording_canvas.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(PageFrame, DotsPerLayoutUnitRoundToFourDecimalsTiesToEven) {
    const struct {
        int resolution;
        // The factor is a whole number of ten-thousandths, so the comparison is exact: 600 / 160 =
        // 3.75 gives 37500. Ties go to the even digit: 1.26875 becomes 1.2688, but 1.28125 becomes
        // 1.2812.
        qint64 tenThousandths;
    } cases[] = {
        {600, 37500}, {300, 18750}, {1200, 75000}, {160, 10000}, {203, 12688},  // 1.26875
        {205, 12812},                                                           // 1.28125
        {360, 22500}, {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dotsPerLayoutUnit(c.resolution), c.tenThousandths) << c.resolution;
    }
}

TEST(PageFrame, EffectiveResolutionDividesByTheScaling) {
    EXPECT_EQ(effectiveResolution(600, 100), 600);
    // Half the scaling doubles the resolution: 600 × 100 / 50 = 1200.
    EXPECT_EQ(effectiveResolution(600, 50), 1200);
    EXPECT_EQ(effectiveResolution(600, 70), 857);  // truncated
    // A scaling of 0 counts as none, which also keeps it out of the division.
    EXPECT_EQ(effectiveResolution(600, 0), 600);
}

TEST(PageFrame, PositionRuleRoundsOnlyTheFinalDot) {
    const struct {
        const char* what;
        FrameSettings settings;
        QPoint layout;
        QPoint dots;
    } cases[] = {
        {"600 dpi", {{600, 600}, {}, {}}, {300, 666}, {1125, 2498}},
        {"300 dpi", {{300, 300}, {}, {}}, {300, 666}, {563, 1249}},
        {"scaling 50 at 600 dpi", {{1200, 1200}, {}, {}}, {300, 666}, {2250, 4995}},
        // 2000 × 1.2688 = 2537.6 (1.2687 would give 2537); 2000 × 1.2812 = 2562.4.
        {"203 dpi", {{203, 203}, {}, {}}, {2000, 2000}, {2538, 2538}},
        {"205 dpi", {{205, 205}, {}, {}}, {2000, 2000}, {2562, 2562}},
        {"x and y apart", {{600, 300}, {}, {}}, {300, 666}, {1125, 1249}},
        {"offsets", {{600, 600}, u"30"_s, u"-15"_s}, {300, 666}, {1110, 2528}},
        {"negative offsets", {{600, 600}, u"-3000"_s, u"-2000"_s}, {300, 666}, {-875, -502}},
        {"offsets with blanks", {{600, 600}, u" 7"_s, u"+8"_s}, {0, 0}, {8, 7}},
    };
    for (const auto& c : cases) {
        const PageFrame frame = readPageFrame(c.settings);
        EXPECT_EQ(frame.toDots(c.layout.x(), c.layout.y()), c.dots) << c.what;
    }
}

TEST(PageFrame, SameOffsetMovesHalfAsFarAtTwiceTheResolution) {
    const PageFrame at600 = readPageFrame({{600, 600}, u"60"_s, u"60"_s});
    const PageFrame at300 = readPageFrame({{300, 300}, u"60"_s, u"60"_s});
    // 60 dots are a tenth of an inch at 600 dpi and a fifth at 300 dpi.
    EXPECT_EQ(at600.toDots(0, 0), QPoint(60, 60));
    EXPECT_EQ(at300.toDots(0, 0), QPoint(60, 60));
}

TEST(PageFrame, OffsetThatIsNoIntegerIsAConversionErrorNamingTheText) {
    const struct {
        FrameSettings settings;
        QString named;
    } cases[] = {
        {{{600, 600}, u"abc"_s, {}}, u"'abc'"_s},
        {{{600, 600}, {}, u"1.5"_s}, u"'1.5'"_s},
        {{{600, 600}, u" "_s, {}}, u"' '"_s},
    };
    for (const auto& c : cases) {
        try {
            readPageFrame(c.settings);
            ADD_FAILURE() << "no error for " << c.named.toStdString();
        } catch (const ConvertError& error) {
            EXPECT_TRUE(error.message().contains(c.named)) << error.message().toStdString();
        }
    }
}

TEST(PageFrame, EmptyOffsetsCountAsZero) {
    const PageFrame frame = readPageFrame({{160, 160}, {}, {}});
    EXPECT_EQ(frame.toDots(300, 666), QPoint(300, 666));
}

TEST(PageFrame, StartSetsFaceSizeColourAndBackgroundButNotTheStyle) {
    RecordingCanvas canvas;
    canvas.Font() = {u"Tahoma"_s, 30, Qt::red, FontStyle::Bold};
    canvas.setBrushColor(Qt::blue);
    startSlipPage({{600, 600}, {}, {}}, canvas);
    EXPECT_EQ(canvas.Font(), (CanvasFont{u"ＭＳ Ｐ明朝"_s, 11, Qt::black, FontStyle::Bold}));
    EXPECT_EQ(canvas.BrushColor(), QColor(Qt::white));
}

}  // namespace

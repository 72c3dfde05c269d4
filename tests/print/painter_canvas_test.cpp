#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "print/pack_printer_errors.h"
#include "print/painter_canvas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Differs from the white background and the black ink, so an untouched dot can be told from both.
const QColor kPaper(200, 0, 0);

class PainterCanvasTest : public testing::Test {
protected:
    void SetUp() override {
        image.fill(kPaper);
        painter.begin(&image);
        canvas.attach(&painter, 144);
        canvas.Font() = {u"ＭＳ Ｐ明朝"_s, 12, Qt::black, FontStyle::Regular};
    }
    // Covers the tests that don't call finished(). After one that did, the second end() just
    // returns false.
    void TearDown() override { painter.end(); }

    QImage finished() {
        // The painter must end before the image is read, so that all drawing has arrived. Nothing
        // more can be drawn after this.
        painter.end();
        return image;
    }

    QImage image{400, 200, QImage::Format_RGB32};
    QPainter painter;
    int pageBreaks = 0;
    // The callback refers to the counter of this fixture, which is declared earlier and so
    // outlives the canvas.
    PainterCanvas canvas{[this] { ++pageBreaks; }};
};

bool isPaper(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == kPaper;
}

TEST(PainterCanvasEm, SizeInPointsBecomesDotsAtTheDeviceResolutionRounded) {
    const struct {
        int points;
        int dpi;
        int dots;
    } cases[] = {
        {11, 1200, 183}, {10, 1200, 167}, {8, 1200, 133}, {18, 1200, 300},
        {11, 600, 92},   {12, 600, 100},  {9, 300, 38},   {-12, 600, -100},
    };
    for (const auto& c : cases) {
        // points × dpi / 72, rounded: 11 at 1200 dpi is 183.3 and gives 183, 9 at 300 dpi is 37.5
        // and gives 38. A negative size keeps its sign.
        EXPECT_EQ(PainterCanvas::emHeight(c.points, c.dpi), c.dots) << c.points << "@" << c.dpi;
    }
}

TEST_F(PainterCanvasTest, TextCellIsFilledOpaquelyFromItsTopLeftCorner) {
    canvas.setBrushColor(Qt::white);
    canvas.TextOut(20, 30, u"山田"_s);
    QFont font(u"ＭＳ Ｐ明朝"_s);
    font.setPixelSize(24);  // 12 points at 144 dpi
    // The measuring font must match the canvas's font in size and kerning, or the expected width
    // would be off.
    font.setKerning(false);
    const QFontMetrics metrics(font, &image);
    const int width = metrics.horizontalAdvance(u"山田"_s);
    const QImage page = finished();

    int inked = 0;
    for (int y = 30; y < 30 + metrics.height(); ++y) {
        for (int x = 20; x < 20 + width; ++x) {
            EXPECT_FALSE(isPaper(page, x, y)) << x << "," << y;
            // The paper colour has a lightness of 100 and would count as dark too. The count means
            // ink because the check above allows no paper inside the cell.
            inked += page.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);
    // One dot outside each of the four edges: left, top, right and bottom.
    EXPECT_TRUE(isPaper(page, 19, 30));
    EXPECT_TRUE(isPaper(page, 20, 29));
    EXPECT_TRUE(isPaper(page, 20 + width, 30));
    EXPECT_TRUE(isPaper(page, 20, 30 + metrics.height()));
}

TEST_F(PainterCanvasTest, FontSizeFollowsTheResolutionGivenOnAttach) {
    // Attaching again replaces the 144 dpi from the setup, so 12 points are now 12 dots instead of
    // 24.
    canvas.attach(&painter, 72);
    canvas.setBrushColor(Qt::white);
    canvas.TextOut(0, 0, u"山"_s);
    QFont font(u"ＭＳ Ｐ明朝"_s);
    font.setPixelSize(12);
    const int height = QFontMetrics(font, &image).height();
    const QImage page = finished();
    EXPECT_FALSE(isPaper(page, 0, height - 1));
    EXPECT_TRUE(isPaper(page, 0, height));
}

TEST_F(PainterCanvasTest, LineCoversTheDotsFromStartToEndOneDotWide) {
    canvas.MoveTo(10, 50);
    canvas.LineTo(110, 50);
    // Goes on from 110,50, where the line before ended: each LineTo moves the current position to
    // its end.
    canvas.LineTo(110, 80);
    const QImage page = finished();
    for (int x = 10; x < 110; ++x) {
        EXPECT_EQ(page.pixelColor(x, 50), QColor(Qt::black)) << x;
        EXPECT_TRUE(isPaper(page, x, 49)) << x;
        EXPECT_TRUE(isPaper(page, x, 51)) << x;
    }
    EXPECT_TRUE(isPaper(page, 9, 50));
    for (int y = 51; y < 80; ++y) {
        EXPECT_EQ(page.pixelColor(110, y), QColor(Qt::black)) << y;
        EXPECT_TRUE(isPaper(page, 111, y)) << y;
    }
}

TEST_F(PainterCanvasTest, LineAfterATextStartsAtTheRightEndOfItsTopEdge) {
    canvas.setBrushColor(Qt::white);
    canvas.TextOut(20, 100, u"山"_s);
    // TextOut has left the current position at 20 plus the width of the text, at height 100, so
    // the line runs level along the top edge.
    canvas.LineTo(300, 100);
    const QImage page = finished();
    EXPECT_EQ(page.pixelColor(299, 100), QColor(Qt::black));
    EXPECT_NE(page.pixelColor(299, 101), QColor(Qt::black));
}

TEST_F(PainterCanvasTest, NewpageRunsThePageBreakOfTheDevice) {
    canvas.Newpage();
    EXPECT_EQ(pageBreaks, 1);
}

TEST_F(PainterCanvasTest, DrawingWithoutAPainterIsAPrinterError) {
    canvas.detach();
    EXPECT_THROW(canvas.TextOut(0, 0, u"x"_s), EPackPrinter);
    EXPECT_THROW(canvas.LineTo(1, 1), EPackPrinter);
    EXPECT_THROW(canvas.Newpage(), EPackPrinter);
    // Newpage must throw before it runs the callback, so no page break reaches the device.
    EXPECT_EQ(pageBreaks, 0);
}

}  // namespace

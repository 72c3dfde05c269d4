// Layout texts condensed to end by a limit: only as far as needed, never below half width.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "print/fitted_text.h"
#include "print/painter_canvas.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every character 10 dots wide on a page 1000 dots wide; remembers how each text was drawn.
class MeasuredCanvas final : public PageCanvas {
public:
    struct Drawn {
        int x;
        QString text;
        int widthPerMille;
    };

    std::optional<double> TextWidth(const CanvasFont&, const QString& text) const override {
        return 10.0 * double(text.size());
    }
    std::optional<int> PageRight() const override { return 1000; }
    void TextOut(int x, int, const QString& text) override {
        drawn.push_back({x, text, Font().WidthPerMille});
    }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Newpage() override {}

    std::vector<Drawn> drawn;
};

TEST(FittedTextTest, CondensesOnlyAsFarAsTheTextMustAndNeverBelowHalf) {
    const struct {
        int x;
        int characters;
        int widthPerMille;
        bool fits;
    } cases[] = {
        {100, 90, 1000, true},  // ends exactly on the edge
        {100, 10, 1000, true},
        {100, 91, 989, true},   // 900 of 910 dots: the largest width that still ends by 1000
        {100, 180, 500, true},  // exactly half
        {100, 181, 500, false},
        {1000, 1, 500, false},  // starts on the edge
        {1200, 1, 500, false},  // starts past it
    };
    for (const auto& c : cases) {
        MeasuredCanvas canvas;
        const bool fits = drawTextEndingBy(canvas, c.x, 5, QString(c.characters, u'あ'), 1000);
        ASSERT_EQ(canvas.drawn.size(), 1u);
        EXPECT_EQ(canvas.drawn[0].x, c.x) << c.characters;
        EXPECT_EQ(canvas.drawn[0].widthPerMille, c.widthPerMille) << c.characters;
        EXPECT_EQ(fits, c.fits) << c.characters;
        // The canvas's font is left at full width for whatever comes next.
        EXPECT_EQ(canvas.Font().WidthPerMille, 1000);
    }
}

TEST(FittedTextTest, ACanvasThatCannotMeasureDrawsAtFullWidth) {
    class Unmeasured final : public PageCanvas {
    public:
        void TextOut(int, int, const QString&) override { widths.push_back(Font().WidthPerMille); }
        void MoveTo(int, int) override {}
        void LineTo(int, int) override {}
        void Newpage() override {}
        std::vector<int> widths;
    } canvas;
    EXPECT_TRUE(drawTextEndingBy(canvas, 900, 0, QString(500, u'あ'), 1000));
    EXPECT_EQ(canvas.widths, std::vector<int>{1000});
}

// A condensed text on a real device ends where it was fitted to end, its start unmoved.
TEST(FittedTextTest, APainterCanvasDrawsTheCondensedTextWithinTheLimit) {
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas([] {});
    canvas.attach(&painter, 96);
    canvas.Font().Size = 12;
    ASSERT_EQ(canvas.PageRight(), 600);
    const QString text(60, u'■');
    ASSERT_GT(*canvas.TextWidth(canvas.Font(), text), 500.0);
    EXPECT_TRUE(drawTextEndingBy(canvas, 100, 10, text, 500));
    canvas.detach();
    painter.end();

    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(left, 100);
    EXPECT_LT(left, 110);
    EXPECT_LE(right, 500);
    EXPECT_GT(right, 480);
}

}  // namespace

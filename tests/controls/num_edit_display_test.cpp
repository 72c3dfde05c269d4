// What the numeric field draws: a value that no longer fits refused, a wide one condensed and
// made smaller but drawn whole, the caret before the right mark, the size, the colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/num_display_fit.h"
#include "controls/num_edit.h"
#include "tests/controls/num_edit_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST_F(NumEditTest, ADigitIsRefusedWhenTheDisplayNoLongerFits) {
    edit->resize(60, edit->height());
    clickIn();
    QTest::keyClicks(edit, u"123456789"_s);
    const QFontMetrics metrics(edit->font(), edit);
    // Inside a sunken border of 2, less the margins and the frame allowance of the width test.
    const int innerWidth = (60 - 2 * 2) - 2 - 2 - 2 * 2;
    ASSERT_GT(edit->Text().size(), 0);
    ASSERT_LT(edit->Text().size(), 9);
    EXPECT_LE(metrics.horizontalAdvance(edit->ValText()), innerWidth);
    const QString longer = edit->Text() + u'0';
    EXPECT_GT(metrics.horizontalAdvance(MakeValText(longer, NumFormat{})), innerWidth);
    EXPECT_EQ(beeps->count(), 9 - edit->Text().size());
    EXPECT_EQ(changes->count(), edit->Text().size());

    // The full width again lets the digits in up to the length limit.
    edit->resize(121, edit->height());
    QTest::keyClicks(edit, u"123456789"_s);
    EXPECT_EQ(edit->Text().size(), 9);
}

// The first and last column inside the sunken frame where ink was drawn. The program's face has
// thin strokes: condensed and made smaller, its digits are drawn in mid greys.
std::pair<int, int> inkColumns(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    constexpr int frame = 2;
    int first = -1;
    int last = -1;
    for (int x = frame; x < image.width() - frame; ++x) {
        for (int y = frame; y < image.height() - frame; ++y) {
            if (qGray(image.pixel(x, y)) < 192) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(NumDisplayFit, AWiderTextIsCondensedThenAlsoMadeSmaller) {
    EXPECT_EQ(displayScale(50, 50), DisplayScale{});
    EXPECT_EQ(displayScale(100, 80), (DisplayScale{0.8, 1.0}));
    const DisplayScale small = displayScale(100, 30);
    EXPECT_DOUBLE_EQ(small.x, 0.3);
    EXPECT_DOUBLE_EQ(small.y, 0.3 / kMinCondensed);
    EXPECT_EQ(displayScale(100, -4), (DisplayScale{0.0, 0.0}));
}

// Assigned, pasted and computed values make no width test: one wider than the field is drawn
// whole inside it, never with its leading digits cut off.
TEST_F(NumEditTest, AValueWiderThanTheFieldIsDrawnWholeInsideIt) {
    const QFontMetrics metrics(edit->font(), edit);
    constexpr int frame = 2;
    for (const int width : {60, 36}) {
        edit->resize(width, edit->height());
        const int roomLeft = frame + edit->LeftMargin();
        const int roomRight = width - frame - edit->RightMargin();
        for (const QString& value : {u"123456789"_s, u"-123456789.123"_s}) {
            SCOPED_TRACE(value.toStdString() + " in " + std::to_string(width));
            edit->setText(value);
            ASSERT_GT(metrics.horizontalAdvance(edit->ValText()), roomRight - roomLeft);
            const QRect drawn = edit->DrawRect();
            EXPECT_GE(drawn.left(), roomLeft);
            EXPECT_LE(drawn.right(), roomRight);
            const auto [first, last] = inkColumns(edit);
            EXPECT_GE(first, drawn.left() - 1);
            EXPECT_LE(last, drawn.right() + 1);
            EXPECT_GE(last - first, drawn.width() * 2 / 3);  // the digits fill the box
        }
    }
    // The caret stands right after the drawn number.
    clickIn();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_NEAR(caret.x(), edit->DrawRect().right() + 1, 1);

    // A value that fits is drawn at its own width, as typing leaves it.
    edit->resize(121, edit->height());
    edit->setText(u"1234"_s);
    EXPECT_EQ(edit->DrawRect().width(), metrics.horizontalAdvance(u"1,234"_s));
}

TEST_F(NumEditTest, TheCaretStandsAfterTheLastDigitBeforeTheRightMark) {
    edit->setRightMark(u"円"_s);
    edit->setText(u"1234"_s);
    clickIn();
    const QFontMetrics metrics(edit->font(), edit);
    const int frame = 2;
    const int clientWidth = edit->width() - 2 * frame;
    const int textLeft =
        frame + clientWidth - metrics.horizontalAdvance(u"1,234円"_s) - edit->RightMargin() - 1;
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(caret.x(), textLeft + metrics.horizontalAdvance(u"1,234"_s));
    EXPECT_EQ(caret.width(), 1);
    EXPECT_EQ(caret.height(), metrics.height());

    // With fixed decimals the caret follows the typed decimals, before the padding zeros.
    edit->setRightMark({});
    edit->setDecimalLength(2);
    edit->setDecimalFixed(true);
    QTest::keyClicks(edit, u".5"_s);
    EXPECT_EQ(edit->ValText(), u"1,234.50"_s);
    const int fixedLeft =
        frame + clientWidth - metrics.horizontalAdvance(u"1,234.50"_s) - edit->RightMargin() - 1;
    EXPECT_EQ(
        edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(),
        fixedLeft + metrics.horizontalAdvance(u"1,234"_s) + metrics.horizontalAdvance(u".5"_s));
}

TEST_F(NumEditTest, AutoSizeFollowsTheFontAndTheMargins) {
    QFont large = edit->font();
    large.setPixelSize(30);
    large.setBold(true);
    edit->setFont(large);
    const int fontHeight = QFontMetrics(large, edit).height();
    EXPECT_EQ(edit->height(), fontHeight + 2 + 2 + 4);
    edit->setTopMargin(5);
    edit->setBottomMargin(-1);  // ignored
    EXPECT_EQ(edit->height(), fontHeight + 5 + 2 + 4);
    edit->setCtl3D(false);
    EXPECT_EQ(edit->height(), fontHeight + 5 + 2 + 2);

    clickIn();
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().width(), 2);  // bold

    edit->setAutoSize(false);
    edit->setTopMargin(0);
    EXPECT_EQ(edit->height(), fontHeight + 5 + 2 + 2);
}

// Whether the image holds a pixel close to the colour.
bool hasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 40 &&
                qAbs(pixel.green() - colour.green()) < 40 &&
                qAbs(pixel.blue() - colour.blue()) < 40) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(NumEditTest, PaintingShowsTheSelectionAndTheDisabledColour) {
    QFont large = edit->font();
    large.setPixelSize(24);
    large.setBold(true);
    edit->setFont(large);
    edit->setText(u"888"_s);
    const QColor highlight = edit->palette().color(QPalette::Highlight);
    const QColor disabled(220, 0, 0);
    edit->setDisabledColor(disabled);
    EXPECT_FALSE(hasColour(edit->grab().toImage(), highlight));

    tabIn();
    EXPECT_TRUE(hasColour(edit->grab().toImage(), highlight));
    EXPECT_FALSE(hasColour(edit->grab().toImage(), disabled));

    edit->setHideSelection(false);  // disabling moves the focus away
    edit->setEnabled(false);
    ASSERT_NE(edit->SelLength(), 0);
    const QImage greyed = edit->grab().toImage();
    EXPECT_TRUE(hasColour(greyed, disabled));
    EXPECT_FALSE(hasColour(greyed, highlight));
}

}  // namespace

// Where windows open on screens smaller than they are: the title bar always on the screen.
#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, CentredWhereItFitsAgainstTheTopOrLeftEdgeWhereNot) {
    const struct {
        QSize frame;
        QRect available;
        QPoint expected;
    } table[] = {
        // The main window's frame on a 1600 × 1200 screen at 200 %, a panel of 30 at the
        // bottom: as wide as fits, too tall.
        {{693, 676}, {0, 0, 800, 570}, {53, 0}},
        // The same at 150 %: it fits.
        {{693, 676}, {0, 0, 1067, 770}, {187, 47}},
        // A second screen to the right, with a panel at its top: its own edges count.
        {{693, 676}, {1920, 27, 800, 573}, {1973, 27}},
        // Wider and taller than the screen.
        {{1000, 800}, {0, 0, 800, 600}, {0, 0}},
    };
    for (const auto& [frame, available, expected] : table) {
        EXPECT_EQ(placedWithin(frame, available), expected)
            << available.width() << "x" << available.height();
    }
}

}  // namespace

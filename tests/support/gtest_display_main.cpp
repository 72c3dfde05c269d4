// Test main of the tests that need a real window system: Qt's X11 platform on a virtual display
// of the program's own, where windows are activated and focused as on the operator's desktop
// and xdotool sends real key events. Without Xvfb the tests run offscreen and skip themselves
// (see onVirtualDisplay).
#include <cstring>
#include <memory>

#include "tests/support/qt_tests.h"
#include "tests/support/virtual_display.h"

namespace {

// Display numbers of these tests, apart from those of the operator walk.
constexpr int kFirstDisplay = 120;
constexpr int kLastDisplay = 129;

bool onlyListing(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<VirtualDisplay> display;
    if (!onlyListing(argc, argv) && virtualDisplayToolsPresent()) {
        display = std::make_unique<VirtualDisplay>(kFirstDisplay, kLastDisplay);
        if (!display->name().isEmpty()) {
            qputenv("DISPLAY", display->name().toUtf8());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    return runQtTests(argc, argv);
}

#include "tests/support/virtual_display.h"

// Xvfb and xdotool serve the X11 platform of Linux; Windows programs, under Wine too, draw on
// their own desktop, so the tests that need a virtual display run offscreen and skip.
bool virtualDisplayToolsPresent() {
    return false;
}

VirtualDisplay::VirtualDisplay(int, int) {}

VirtualDisplay::~VirtualDisplay() = default;

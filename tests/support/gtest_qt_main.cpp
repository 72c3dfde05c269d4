// Test main of most test programs: Qt on the offscreen platform.
#include "tests/support/qt_tests.h"

int main(int argc, char* argv[]) {
    return runQtTests(argc, argv);
}

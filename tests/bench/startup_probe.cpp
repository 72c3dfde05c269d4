// Starts the real program as its main does and reports when its main window is shown with the
// caret in the postal-code field.
#include <QApplication>

#include "app/program.h"
#include "tests/bench/shown_probe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    new ShownProbe(application);
    return runProgram(application);
}

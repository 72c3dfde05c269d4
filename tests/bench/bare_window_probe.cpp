// The baseline of the start-up benchmark: a bare Qt window with one focused line edit, started
// and measured exactly like the program.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/bench/shown_probe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    new ShownProbe(application);
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("Edit_Zip"));
    (new QVBoxLayout(&window))->addWidget(edit);
    window.resize(677, 636);
    window.show();
    edit->setFocus();
    return QApplication::exec();
}

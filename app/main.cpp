#include <QApplication>

#include "app/program.h"
#include "platform/font_configuration_preload.h"

int main(int argc, char* argv[]) {
    FontConfigurationPreload fontConfiguration;
    QApplication application(argc, argv);
    fontConfiguration.finish();
    return runProgram(application);
}

#include "app/program.h"

#include <QApplication>
#include <QScreen>

#include "app/app_title.h"
#include "app/form_main.h"
#include "platform/japanese_ui.h"
#include "platform/keyboard_after_modals.h"
#include "platform/single_instance.h"
#include "print/form_slip97y_prn.h"

namespace {

constexpr int kRaiseTimeoutMs = 3000;

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

int runProgram(QApplication& application) {
    SingleInstance instance(appTitle());
    if (!instance.becomePrimary()) {
        instance.requestRaise(kRaiseTimeoutMs);
        return 0;
    }
    installJapaneseUi(application);
    returnKeyboardAfterModals(application);

    TForm_Main mainForm;
    TForm_SLIP97YPrn printPosition(mainForm.printPositionFields(), mainForm.prompter(), &mainForm);
    mainForm.setPrintPositionDialog(&printPosition);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainForm,
                     [&mainForm] { bringToFront(mainForm); });
    // The window opens in the middle of the desktop.
    mainForm.move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                  mainForm.rect().center());
    mainForm.show();
    QApplication::exec();
    return 0;
}

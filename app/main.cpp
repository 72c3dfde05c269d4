// Program start: one instance per user, then the main window until it closes.
#include <QApplication>

#include "app/app_title.h"
#include "app/form_main.h"
#include "platform/font_substitutions.h"
#include "platform/japanese_translation.h"
#include "platform/single_instance.h"

// An application object must exist before the rest, and the one-instance check comes before the
// form, so a second start leaves without building a window.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SingleInstance instance(appTitle());
    if (!instance.becomePrimary()) {
        instance.requestRaise(3000);
        return 0;
    }
    installJapaneseTranslation(application);
    installFontSubstitutions();

    TForm_Main mainForm;
    // mainForm is the context object, so the connection ends with the form the lambda refers to.
    // Only the minimized bit is cleared: a maximized window comes back maximized.
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainForm, [&mainForm] {
        mainForm.setWindowState(mainForm.windowState() & ~Qt::WindowMinimized);
        mainForm.show();
        mainForm.raise();
        mainForm.activateWindow();
    });
    mainForm.show();
    QApplication::exec();
    return 0;
}

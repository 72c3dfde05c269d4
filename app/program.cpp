#include "app/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "app/app_title.h"
#include "app/build_settings.h"
#include "app/form_main.h"
#include "app/message_box_prompter.h"
#include "app/single_instance.h"
#include "app/window_placement.h"
#include "text/app_error.h"
#include "app/foreground.h"
#include "shop_files/in_place_write.h"
#include "app/japanese_ui.h"
#include "app/keyboard_after_modals.h"
#include "shop_files/working_folder.h"

namespace {

constexpr int kRaiseTimeoutMs = 3000;
constexpr int kBadCommandLine = 2;

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWindow* const handle = window.windowHandle()) {
        takeForeground(*handle);
    }
}

// Started from the desktop's menu nobody sees standard error: the message also shows in a box.
void reportStartError(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    MessageBoxPrompter(nullptr, appTitle()).showError(message);
}

// The folder of the program's files as the command line chooses it; none after a command line
// that cannot be used, which is reported.
std::optional<QString> filesFolderFromCommandLine() {
    QCommandLineParser commandLine;
    const WorkingFolderOptions folderOptions(commandLine);
    try {
        parseCommandLine(commandLine, QApplication::arguments(), PlainArguments::Refused);
        return folderOptions.folder(commandLine);
    } catch (const AppError& error) {
        reportStartError(error.message());
        return std::nullopt;
    }
}

}  // namespace

int runProgram(QApplication& application) {
    // The Japanese texts and face come first: they also word and draw the command line's errors.
    installJapaneseUi(application);
    returnKeyboardAfterModals(application);
    const std::optional<QString> filesFolder = filesFolderFromCommandLine();
    if (!filesFolder) {
        return kBadCommandLine;
    }
    // One instance per user whatever folder it keeps its files in: a second start, from the menu
    // or from a terminal, brings the running window to the front.
    SingleInstance instance(appTitle());
    if (!instance.becomePrimary()) {
        instance.requestRaise(kRaiseTimeoutMs);
        return 0;
    }
    // A file written in place that a stop cut short gets its old content back before the window
    // reads it; only here, where no other window of the user's can be writing one.
    restoreInterruptedWrites();
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryName));

    TForm_Main mainForm;
    mainForm.setFilesFolder(*filesFolder);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainForm,
                     [&mainForm] { bringToFront(mainForm); });
    // The window opens in the middle of the desktop, its title bar on it where the desktop is
    // smaller than the window.
    mainForm.move(placedWithin(mainForm.size() + kFrameAllowance,
                               QGuiApplication::primaryScreen()->availableGeometry()));
    mainForm.show();
    QApplication::exec();
    return 0;
}

#include "tests/support/qt_tests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/japanese_ui.h"
#include "app/keyboard_after_modals.h"

int runQtTests(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toUtf8() + "/rivo-test-runtime";
        QDir().mkpath(QString::fromUtf8(runtime));
        QFile::setPermissions(QString::fromUtf8(runtime),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // The main window reads and writes its settings and sender files in the working folder:
    // each test program gets an empty one of its own, and a per-user data folder of its own.
    const QTemporaryDir workingFolder;
    const QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", userData.path().toUtf8());
    QDir::setCurrent(workingFolder.path());
    QApplication application(argc, argv);
    installJapaneseUi(application);
    returnKeyboardAfterModals(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

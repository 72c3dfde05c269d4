// Saves the program's three kinds of files into a folder as the window does: the settings file,
// the first sender file and one paper kind's printer registration. The read-only folder test
// runs it as another user. Prints each failure on a line of its own and exits with their number.
#include <cstdio>
#include <functional>

#include "shop_files/folder_file.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "shop_files/printer_registration.h"
#include "shop_files/sender_file.h"
#include "tests/shop_files/saved_files.h"
#include "text/app_error.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_files_tool <folder>\n");
        return 99;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    const auto save = [&failures](const std::function<void()>& write) {
        try {
            write();
        } catch (const AppError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            ++failures;
        }
    };
    save([&] {
        writeMainSettings(IniFile(fileInFolder(folder, kSettingsFileName.toString())),
                          savedSettings());
    });
    save([&] { writeSenderFile(fileInFolder(folder, senderFileName(0)), savedSender()); });
    save([&] {
        writePrinterRegistration(IniFile(registrationPath(folder)), savedPaperKind(),
                                 QStringLiteral("RivoPDF1"), savedRegistration());
    });
    return failures;
}

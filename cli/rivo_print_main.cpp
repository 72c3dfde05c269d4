// rivo-print: a day's orders from a shop's CSV export (or rivo-transfer's JSON Lines) printed
// as one job, one page per order, on the printer registered for the paper kind. Needs no
// display.
#include <QGuiApplication>
#include <cstdio>

#include "cli/command_line_qt.h"
#include "cli/print_options.h"
#include "cli/print_run.h"
#include "print/font_substitutions.h"
#include "text/app_error.h"
#include "text/japanese_translation.h"
#include "text/shown_text.h"

int main(int argc, char* argv[]) {
    prepareCommandLineQt();
    QGuiApplication application(argc, argv);
    // Qt's own messages about the command line in Japanese.
    installJapaneseTranslation(application);
    installFontSubstitutions();
    try {
        const PrintOptions options = parsePrintOptions(QCoreApplication::arguments());
        if (options.help) {
            std::fputs(printUsage().toUtf8().constData(), stdout);
            return 0;
        }
        return runPrint(options, stdout, stderr);
    } catch (const AppError& error) {
        std::fprintf(stderr, "rivo-print: %s\n",
                     escapedControls(error.message(), true).toUtf8().constData());
        return 1;
    }
}

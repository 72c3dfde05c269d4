// rivo-export: a day's orders from a shop's CSV export (or rivo-transfer's JSON Lines) written
// as a carrier's upload file, for its own label service. Needs no display.
#include <QCoreApplication>
#include <cstdio>

#include "cli/command_line_qt.h"
#include "cli/export_options.h"
#include "cli/export_run.h"
#include "text/app_error.h"
#include "text/japanese_translation.h"
#include "text/shown_text.h"

int main(int argc, char* argv[]) {
    useUtf8Streams();
    QCoreApplication application(argc, argv);
    installJapaneseTranslation(application);
    try {
        const ExportOptions options = parseExportOptions(QCoreApplication::arguments());
        if (options.help) {
            std::fputs(exportUsage().toUtf8().constData(), stdout);
            return 0;
        }
        return runExport(options, stdout, stderr);
    } catch (const AppError& error) {
        std::fprintf(stderr, "rivo-export: %s\n",
                     escapedControls(error.message(), true).toUtf8().constData());
        return 1;
    }
}

#include "printer/cups_job.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <utility>
#include <vector>

#include "print/pack_printer_errors.h"
#include "printer/cups_options.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<std::pair<QByteArray, QByteArray>> jobOptions(QPrinter& printer) {
    std::vector<std::pair<QByteArray, QByteArray>> options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toUtf8());
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies()) {
            options.emplace_back("Collate", "True");
        }
    }
    switch (printer.duplex()) {
        case QPrinter::DuplexNone:
            options.emplace_back("sides", "one-sided");
            break;
        case QPrinter::DuplexAuto:
            options.emplace_back("sides", layout.orientation() == QPageLayout::Portrait
                                              ? "two-sided-long-edge"
                                              : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide:
            options.emplace_back("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            options.emplace_back("sides", "two-sided-short-edge");
            break;
    }
    if (layout.orientation() == QPageLayout::Landscape) {
        options.emplace_back("landscape", "");
    }
    const QStringList driverOptions = cupsOptions(printer);
    for (qsizetype i = 0; i + 1 < driverOptions.size(); i += 2) {
        options.emplace_back(driverOptions.at(i).toUtf8(), driverOptions.at(i + 1).toUtf8());
    }
    return options;
}

}  // namespace

int submitCupsJob(QPrinter& printer, const QString& pdfFile, const QString& title) {
    // A queue instance ("queue/instance") prints on its queue.
    const QByteArray queue = printer.printerName().section(u'/', 0, 0).toUtf8();
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [name, value] : jobOptions(printer)) {
        count = cupsAddOption(name.constData(), value.constData(), count, &options);
    }
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(pdfFile).constData(),
                                  title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0) {
        throw EPackPrinter(u"プリンタ %1 に印刷ジョブを送れません: %2"_s.arg(
            printer.printerName(), QString::fromUtf8(cupsLastErrorString())));
    }
    return job;
}

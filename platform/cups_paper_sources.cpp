#include "platform/cups_paper_sources.h"

#include <QByteArray>
#include <QFile>

#include "platform/cups_library.h"

namespace {

// Opens the PPD of queue, downloaded to a file of its own that goes as soon as it is read.
ppd_file_t* openQueuePpd(const CupsLibrary& cups, const QByteArray& queue) {
    const char* downloaded = cups.getPpd(queue.constData());
    if (downloaded == nullptr) {
        return nullptr;
    }
    const QByteArray path(downloaded);
    ppd_file_t* ppd = cups.ppdOpenFile(path.constData());
    QFile::remove(QFile::decodeName(path));
    return ppd;
}

}  // namespace

// The paper sources are the choices of the PPD's InputSlot option: the print dialog names its
// choice by the same keyword.
PaperSources cupsPaperSources(const QString& printerName) {
    const CupsLibrary& cups = cupsLibrary();
    const QByteArray queue = printerName.section(u'/', 0, 0).toUtf8();
    ppd_file_t* ppd = openQueuePpd(cups, queue);
    if (ppd == nullptr) {
        return {};
    }
    cups.ppdLocalize(ppd);
    PaperSources sources;
    if (const ppd_option_t* option = cups.ppdFindOption(ppd, "InputSlot")) {
        for (int i = 0; i < option->num_choices; ++i) {
            const ppd_choice_t& choice = option->choices[i];
            const QString keyword = QString::fromUtf8(choice.choice);
            const QString text = QString::fromUtf8(choice.text);
            sources.keywords.append(keyword);
            sources.names.append(text.isEmpty() ? keyword : text);
        }
        sources.defaultKeyword = QString::fromUtf8(option->defchoice);
    }
    cups.ppdClose(ppd);
    return sources;
}

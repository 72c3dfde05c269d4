#include "printer/cups_paper_sources.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <QByteArray>
#include <QFile>

// The PPD interface is marked deprecated, yet it is the one that reads a queue's paper sources.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// Opens the PPD of queue, downloaded to a file of its own that goes as soon as it is read.
ppd_file_t* openQueuePpd(const QByteArray& queue) {
    const char* downloaded = cupsGetPPD(queue.constData());
    if (downloaded == nullptr) {
        return nullptr;
    }
    const QByteArray path(downloaded);
    ppd_file_t* ppd = ppdOpenFile(path.constData());
    QFile::remove(QFile::decodeName(path));
    return ppd;
}

}  // namespace

// The paper sources are the choices of the PPD's InputSlot option: the print dialog names its
// choice by the same keyword.
PaperSources cupsPaperSources(const QString& printerName) {
    const QByteArray queue = printerName.section(u'/', 0, 0).toUtf8();
    ppd_file_t* ppd = openQueuePpd(queue);
    if (ppd == nullptr) {
        return {};
    }
    ppdLocalize(ppd);
    PaperSources sources;
    if (const ppd_option_t* option = ppdFindOption(ppd, "InputSlot")) {
        for (int i = 0; i < option->num_choices; ++i) {
            const ppd_choice_t& choice = option->choices[i];
            const QString keyword = QString::fromUtf8(choice.choice);
            const QString text = QString::fromUtf8(choice.text);
            sources.keywords.append(keyword);
            sources.names.append(text.isEmpty() ? keyword : text);
        }
        sources.defaultKeyword = QString::fromUtf8(option->defchoice);
    }
    ppdClose(ppd);
    return sources;
}

// The printers of the build without CUPS: what Qt's print support sees, jobs kept until EndDoc
// and drawn whole on the device then.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "print/pack_printer_errors.h"
#include "printer/system_pack_printer.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kPageTexts = {u"一枚目"_s, u"二枚目"_s, u"三枚目"_s};

class QtPrintSystemTest : public testing::Test {
protected:
    void SetUp() override {
        names = printer.PrinterNames();
        queues = names.mid(0, names.size() - 1);
    }

    void use(const QString& name) { printer.setIndex(static_cast<int>(names.indexOf(name))); }
    // Skips, or fails when a spooler is required, without the queues Qt should see.
    bool queuesSeen() const { return missingCupsTestQueues(names).isEmpty(); }
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void drawThreePages() {
        printer.Canvas().Font() = {u"ＭＳ Ｐ明朝"_s, 12, Qt::black, FontStyle::Regular};
        for (qsizetype page = 0; page < kPageTexts.size(); ++page) {
            if (page > 0) {
                printer.Newpage();
            }
            printer.Canvas().TextOut(100, 100 + 100 * static_cast<int>(page), kPageTexts[page]);
            printer.Canvas().MoveTo(100, 400);
            printer.Canvas().LineTo(900, 400);
        }
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
    QStringList names;
    QStringList queues;
};

#define RIVO_NEED_QUEUES_SEEN_BY_QT()                                                      \
    do {                                                                                   \
        if (!queuesSeen()) {                                                               \
            if (cupsRequired()) {                                                          \
                FAIL() << "Qt sees no test queues: " << names.join(u", "_s).toStdString(); \
            }                                                                              \
            GTEST_SKIP() << "no test queues";                                              \
        }                                                                                  \
    } while (false)

TEST_F(QtPrintSystemTest, ListsTheQueuesQtSeesThenThePdfPrinter) {
    EXPECT_FALSE(builtWithCups());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.constLast(), u"PDFファイルに保存"_s);
    QStringList seen = QPrinterInfo::availablePrinterNames();
    std::sort(seen.begin(), seen.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(queues, seen);
    RIVO_NEED_QUEUES_SEEN_BY_QT();
    EXPECT_EQ(names.at(printer.Index()), QPrinterInfo::defaultPrinterName());
}

#ifdef Q_OS_WIN
// Windows names a printer's paper sources: those of the queue's driver as Wine lists the queue
// (its driver puts an automatic choice first, and the tray driver's own bins by number), chosen
// on the device by their keywords and kept by the device the setup dialog shows.
TEST_F(QtPrintSystemTest, AQueueOffersItsDriversPaperSourcesAndKeepsTheChoice) {
    RIVO_NEED_QUEUES_SEEN_BY_QT();
    use(u"RivoTray"_s);
    EXPECT_EQ(printer.BinNames(), (QStringList{u"Automatically Select"_s, u"Upper Tray"_s,
                                               u"Lower Tray"_s, u"Manual Feed"_s}));
    EXPECT_EQ(printer.applyPaperSetup({u"A5"_s, u"Bin258"_s, u"landscape"_s}), PaperSetup{});
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A5"_s, u"Bin258"_s, u"landscape"_s}));
    EXPECT_EQ(printer.BinIndex(), 3);
    EXPECT_EQ(printer.setupDevice()->paperSource(), QPrinter::PaperSource(258));
    EXPECT_EQ(printer.applyPaperSetup({std::nullopt, u"FormSource"_s, std::nullopt}), PaperSetup{});
    EXPECT_EQ(printer.BinIndex(), 0);
    const PaperSetup notOffered = printer.applyPaperSetup({std::nullopt, u"Tray9"_s, std::nullopt});
    EXPECT_EQ(notOffered, (PaperSetup{std::nullopt, u"Tray9"_s, std::nullopt}));
}
#else
TEST_F(QtPrintSystemTest, AQueueOffersQtsPaperSizesAndNoPaperSource) {
    RIVO_NEED_QUEUES_SEEN_BY_QT();
    use(u"RivoTray"_s);
    QStringList sizes;
    for (const QPageSize& size : QPrinterInfo::printerInfo(u"RivoTray"_s).supportedPageSizes()) {
        sizes.append(size.name());
    }
    EXPECT_EQ(printer.PaperSizeNames(), sizes);
    EXPECT_GE(printer.PaperSizeIndex(), 0);
    // Qt names no input slots of a printer here: a registered source is reported as not offered.
    EXPECT_TRUE(printer.BinNames().isEmpty());
    EXPECT_EQ(printer.BinIndex(), -1);
    const PaperSetup notOffered = printer.applyPaperSetup({u"A5"_s, u"Upper"_s, u"landscape"_s});
    EXPECT_EQ(notOffered, (PaperSetup{std::nullopt, u"Upper"_s, std::nullopt}));
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A5"_s, QString(), u"landscape"_s}));
}
#endif

TEST_F(QtPrintSystemTest, APdfJobIsDrawnWholeAtEndDoc) {
    use(TPackPrinter::pdfPrinterName());
    const QString target = folder.filePath(u"slip.pdf"_s);
    location->answer = target;
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawThreePages();
    EXPECT_FALSE(QFile::exists(target));
    printer.EndDoc();

    EXPECT_EQ(printer.savedPdfFile(), target);
    EXPECT_EQ(folderEntries(), QStringList{u"slip.pdf"_s});
    EXPECT_EQ(pdfPageCount(target), 3);
    const std::vector<PdfWord> words = readPdfWords(target);
    ASSERT_EQ(words.size(), 3u);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(words[page - 1].page, page);
        EXPECT_EQ(words[page - 1].text, kPageTexts[page - 1]);
        // Drawn 100 dots from the left edge, at 1200 dots to the inch: 6 points.
        EXPECT_NEAR(words[page - 1].xMin, 6.0, 0.01);
    }
}

TEST_F(QtPrintSystemTest, AnAbortedJobLeavesNothingAnywhere) {
    use(TPackPrinter::pdfPrinterName());
    location->answer = folder.filePath(u"slip.pdf"_s);
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawThreePages();
    printer.Abort();
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_THROW(printer.Canvas().TextOut(0, 0, u"x"_s), EPackPrinter);

    RIVO_NEED_QUEUES_SEEN_BY_QT();
    use(u"RivoPDF2"_s);
    ASSERT_TRUE(waitUntilCupsIsIdle(60000));
    const int jobsBefore = cupsJobCount(u"RivoPDF2"_s);
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawThreePages();
    printer.Abort();
    EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore);
    EXPECT_FALSE(printer.Printing());
}

TEST_F(QtPrintSystemTest, AJobReachesTheQueueWholeAtEndDoc) {
    RIVO_NEED_QUEUES_SEEN_BY_QT();
    use(u"RivoPDF2"_s);
    ASSERT_TRUE(waitUntilCupsIsIdle(60000));
    const int jobsBefore = cupsJobCount(u"RivoPDF2"_s);
    const QStringList before = cupsPdfOutputFiles();
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawThreePages();
    EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore);
    printer.EndDoc();
    EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore + 1);
    EXPECT_TRUE(location->suggestions.isEmpty());

    ASSERT_TRUE(waitUntilCupsIsIdle(60000));
    QStringList produced = cupsPdfOutputFiles();
    produced.removeIf([&](const QString& file) { return before.contains(file); });
    ASSERT_EQ(produced.size(), 1) << produced.join(u" "_s).toStdString();
    EXPECT_EQ(pdfPageCount(produced.front()), 3);
    QFile::remove(produced.front());
}

}  // namespace

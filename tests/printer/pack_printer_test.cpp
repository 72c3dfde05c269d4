#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

#include "print/pack_printer_errors.h"
#include "printer/system_pack_printer.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class PackPrinterTest : public testing::Test {
protected:
    int pdfNumber() const { return static_cast<int>(printer.PrinterNames().size()) - 1; }
    void usePdfPrinter() { printer.setIndex(pdfNumber()); }
    QString inFolder(const QString& name) const { return folder.filePath(name); }
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void drawSomething() {
        printer.Canvas().Font() = {u"ＭＳ Ｐ明朝"_s, 12, Qt::black, FontStyle::Regular};
        printer.Canvas().TextOut(100, 100, u"印字"_s);
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
};

TEST_F(PackPrinterTest, ListsTheSystemPrintersByNameThenThePdfPrinter) {
    const QStringList names = printer.PrinterNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.constLast(), u"PDFファイルに保存"_s);
    const QStringList system = names.mid(0, names.size() - 1);
    const QStringList available = QPrinterInfo::availablePrinterNames();
    EXPECT_EQ(QSet<QString>(system.begin(), system.end()),
              QSet<QString>(available.begin(), available.end()));
    EXPECT_TRUE(std::is_sorted(
        system.begin(), system.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    EXPECT_EQ(printer.PrinterNames(), names);
}

TEST_F(PackPrinterTest, StartsOnTheSystemDefaultWhichMinusOneSelectsAgain) {
    const QStringList names = printer.PrinterNames();
    const int systemDefault =
        std::max(0, static_cast<int>(names.indexOf(QPrinterInfo::defaultPrinterName())));
    EXPECT_EQ(printer.Index(), systemDefault);
    usePdfPrinter();
    EXPECT_EQ(printer.Index(), pdfNumber());
    printer.setIndex(-1);
    EXPECT_EQ(printer.Index(), systemDefault);
}

TEST_F(PackPrinterTest, NumberOutsideTheListIsARangeErrorThatKeepsTheCurrentPrinter) {
    usePdfPrinter();
    printer.device().setPageOrientation(QPageLayout::Landscape);
    for (const int number : {-2, pdfNumber() + 1, 1000}) {
        try {
            printer.setIndex(number);
            ADD_FAILURE() << "no error for " << number;
        } catch (const EPackPrinterRangeError& error) {
            EXPECT_EQ(error.message(), u"プリンタ番号 %1 は範囲外です"_s.arg(number));
        }
        EXPECT_EQ(printer.Index(), pdfNumber());
        EXPECT_EQ(printer.device().pageLayout().orientation(), QPageLayout::Landscape);
    }
}

TEST_F(PackPrinterTest, CurrentNumberKeepsItsSettingsAnotherOneBringsDefaults) {
    usePdfPrinter();
    printer.device().setPageOrientation(QPageLayout::Landscape);
    usePdfPrinter();
    EXPECT_EQ(printer.device().pageLayout().orientation(), QPageLayout::Landscape);
    if (pdfNumber() > 0) {
        printer.setIndex(0);
        usePdfPrinter();
        EXPECT_EQ(printer.device().pageLayout().orientation(), QPageLayout::Portrait);
    }
}

TEST_F(PackPrinterTest, PdfPrinterHasItsOwnResolutionAndNoScaling) {
    usePdfPrinter();
    EXPECT_EQ(printer.DPI().x, 1200);
    EXPECT_EQ(printer.DPI().y, 1200);
    EXPECT_EQ(printer.Scale(), 100);
}

TEST_F(PackPrinterTest, PdfPrinterAsksWhereAndWritesTheFileOnlyAtEndDoc) {
    usePdfPrinter();
    const QString target = inFolder(u"slip.pdf"_s);
    location->answer = target;
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    EXPECT_EQ(location->suggestions,
              QStringList{QDir::current().absoluteFilePath(u"rivo_Lbl_Post.pdf"_s)});
    EXPECT_TRUE(printer.Printing());
    drawSomething();
    printer.Newpage();
    EXPECT_FALSE(QFile::exists(target));
    printer.EndDoc();

    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.savedPdfFile(), target);
    EXPECT_EQ(folderEntries(), QStringList{u"slip.pdf"_s});
    EXPECT_EQ(pdfPageCount(target), 2);
    const std::vector<PdfWord> words = readPdfWords(target);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words.front().text, u"印字"_s);
    EXPECT_EQ(words.front().page, 1);
    EXPECT_TRUE(QFile::permissions(target).testFlag(QFile::ReadOther));
}

TEST_F(PackPrinterTest, PdfSaveDialogStartsAtTheSuggestionAndOnlyAFinishedJobCountsAsSaved) {
    usePdfPrinter();
    const QString suggestion = inFolder(u"長３封筒(横)_山田太郎_20261216.pdf"_s);
    location->answer = inFolder(u"slip.pdf"_s);
    printer.BeginDoc(u"rivo_Lbl_Post  "_s, suggestion);
    EXPECT_EQ(location->suggestions, QStringList{suggestion});
    drawSomething();
    printer.EndDoc();
    EXPECT_EQ(printer.savedPdfFile(), inFolder(u"slip.pdf"_s));

    printer.BeginDoc(u"rivo_Lbl_Post  "_s, suggestion);
    EXPECT_TRUE(printer.savedPdfFile().isEmpty());
    printer.Abort();
    EXPECT_TRUE(printer.savedPdfFile().isEmpty());
}

TEST_F(PackPrinterTest, PdfPagesHaveNoBorderAndTakeTheLayoutTheyAreGiven) {
    usePdfPrinter();
    EXPECT_EQ(printer.device().pageRect(QPrinter::DevicePixel),
              printer.device().paperRect(QPrinter::DevicePixel));
    const QPageLayout sideways(QPageSize(QPageSize::EnvelopeChou3), QPageLayout::Landscape,
                               QMarginsF());
    printer.setPdfPageLayout(sideways);
    EXPECT_EQ(printer.device().pageLayout(), sideways);
    EXPECT_EQ(printer.PaperSizeNames().value(printer.PaperSizeIndex()),
              QPageSize(QPageSize::EnvelopeChou3).name());

    const QString target = inFolder(u"slip.pdf"_s);
    location->answer = target;
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    EXPECT_THROW(printer.setPdfPageLayout(sideways), EPackPrinter);
    drawSomething();
    printer.EndDoc();
    EXPECT_EQ(pdfPageSizePoints(target), QSizeF(666, 340));
    const std::vector<PdfWord> words = readPdfWords(target);
    ASSERT_EQ(words.size(), 1u);
    // Drawn at 100 dots from the corner: 6 points.
    EXPECT_NEAR(words.front().xMin, 6.0, 0.01);
}

TEST_F(PackPrinterTest, PdfReplacesAFileOfTheSameName) {
    usePdfPrinter();
    const QString target = inFolder(u"slip.pdf"_s);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    location->answer = target;
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawSomething();
    printer.EndDoc();
    EXPECT_EQ(pdfPageCount(target), 1);
    EXPECT_EQ(folderEntries(), QStringList{u"slip.pdf"_s});
}

TEST_F(PackPrinterTest, AbortWritesNothingAndTheNextJobPrints) {
    usePdfPrinter();
    const QString target = inFolder(u"slip.pdf"_s);
    location->answer = target;
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawSomething();
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_THROW(printer.Canvas().TextOut(0, 0, u"x"_s), EPackPrinter);
    printer.Abort();  // nothing open: nothing happens

    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawSomething();
    printer.EndDoc();
    EXPECT_EQ(pdfPageCount(target), 1);
}

TEST_F(PackPrinterTest, DecliningTheSaveOpensNoJob) {
    usePdfPrinter();
    location->answer.reset();
    EXPECT_THROW(printer.BeginDoc(u"rivo_Lbl_Post  "_s), EPackPrinterCanceled);
    EXPECT_FALSE(printer.Printing());
    EXPECT_THROW(printer.EndDoc(), EPackPrinter);
}

TEST_F(PackPrinterTest, FileThatCannotBeCreatedFailsBeforeTheJobOpens) {
    usePdfPrinter();
    location->answer = inFolder(u"missing/slip.pdf"_s);
    try {
        printer.BeginDoc(u"rivo_Lbl_Post  "_s);
        ADD_FAILURE() << "no error";
    } catch (const EPackPrinter& error) {
        EXPECT_TRUE(
            error.message().endsWith(u"を作成できません: ファイルまたはフォルダが見つかりません"_s))
            << error.message().toStdString();
    }
    EXPECT_FALSE(printer.Printing());
}

TEST_F(PackPrinterTest, OneJobAtATime) {
    usePdfPrinter();
    EXPECT_THROW(printer.Newpage(), EPackPrinter);
    EXPECT_THROW(printer.EndDoc(), EPackPrinter);
    location->answer = inFolder(u"slip.pdf"_s);
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    EXPECT_THROW(printer.BeginDoc(u"rivo_Lbl_Post  "_s), EPackPrinter);
    EXPECT_THROW(printer.setIndex(0), EPackPrinter);
    printer.EndDoc();
}

TEST_F(PackPrinterTest, CanvasFontAndBrushSurviveFromOneJobToTheNext) {
    usePdfPrinter();
    location->answer = inFolder(u"slip.pdf"_s);
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    const CanvasFont font{u"Tahoma"_s, 18, Qt::blue, FontStyle::Bold};
    printer.Canvas().Font() = font;
    printer.Canvas().setBrushColor(Qt::yellow);
    printer.EndDoc();
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    EXPECT_EQ(printer.Canvas().Font(), font);
    EXPECT_EQ(printer.Canvas().BrushColor(), QColor(Qt::yellow));
    printer.Abort();
}

TEST_F(PackPrinterTest, CupsQueuesComeFirstKeepTheirNumbersAndAbortSendsNothing) {
    const QStringList names = printer.PrinterNames();
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    const int second = static_cast<int>(names.indexOf(u"RivoPDF2"_s));
    EXPECT_LT(names.indexOf(u"RivoPDF1"_s), second);
    EXPECT_LT(second, pdfNumber());
    printer.setIndex(second);
    EXPECT_EQ(printer.Index(), second);
    EXPECT_EQ(printer.device().printerName(), u"RivoPDF2"_s);
    EXPECT_EQ(printer.Scale(), 100);

    const int jobsBefore = cupsJobCount(u"RivoPDF2"_s);
    printer.BeginDoc(u"rivo_Lbl_Post  "_s);
    drawSomething();
    printer.Abort();
    EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore);
    EXPECT_TRUE(location->suggestions.isEmpty());
}

TEST_F(PackPrinterTest, PdfPrinterOffersTheStandardSizesAndNoPaperSource) {
    usePdfPrinter();
    const QStringList sizes = printer.PaperSizeNames();
    EXPECT_EQ(sizes.size(), QPageSize::LastPageSize);  // every standard size but the custom one
    ASSERT_GE(printer.PaperSizeIndex(), 0);
    EXPECT_EQ(sizes.at(printer.PaperSizeIndex()), QPageSize(QPageSize::A4).name());
    printer.device().setPageSize(QPageSize(QPageSize::A5));
    EXPECT_EQ(sizes.at(printer.PaperSizeIndex()), QPageSize(QPageSize::A5).name());
    // A PDF page of any other size is offered too, after the standard ones.
    const QPageSize custom(QSizeF(101, 123), QPageSize::Millimeter, u"控え"_s,
                           QPageSize::ExactMatch);
    printer.device().setPageSize(custom);
    EXPECT_EQ(printer.PaperSizeIndex(), QPageSize::LastPageSize);
    EXPECT_EQ(printer.PaperSizeNames().constLast(), u"控え"_s);
    EXPECT_TRUE(printer.BinNames().isEmpty());
    EXPECT_EQ(printer.BinIndex(), -1);
    // Its pages take the size of what it prints: no paper settings of its own.
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{QString(), QString(), QString()}));
    EXPECT_EQ(printer.applyPaperSetup({u"A5"_s, u"Upper"_s, u"landscape"_s}), PaperSetup{});
    EXPECT_EQ(printer.device().pageLayout().pageSize(), custom);
}

TEST_F(PackPrinterTest, CupsQueueOffersItsDriversSizesAndPaperSources) {
    const QStringList names = printer.PrinterNames();
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    printer.setIndex(static_cast<int>(names.indexOf(u"RivoPDF1"_s)));
    QStringList driverSizes;
    for (const QPageSize& size : QPrinterInfo::printerInfo(u"RivoPDF1"_s).supportedPageSizes()) {
        driverSizes.append(size.name());
    }
    EXPECT_EQ(printer.PaperSizeNames(), driverSizes);
    EXPECT_EQ(printer.PaperSizeNames().value(printer.PaperSizeIndex()), u"A4"_s);
    EXPECT_TRUE(printer.BinNames().isEmpty());
    EXPECT_EQ(printer.BinIndex(), -1);

    printer.setIndex(static_cast<int>(names.indexOf(u"RivoTray"_s)));
    EXPECT_EQ(printer.PaperSizeNames(), (QStringList{u"A4"_s, u"A5"_s}));
    EXPECT_EQ(printer.PaperSizeIndex(), 0);
    printer.device().setPageSize(QPageSize(QPageSize::A5));
    EXPECT_EQ(printer.PaperSizeIndex(), 1);
    EXPECT_EQ(printer.BinNames(),
              (QStringList{u"Upper Tray"_s, u"Lower Tray"_s, u"Manual Feed"_s}));
    EXPECT_EQ(printer.BinIndex(), 1);  // the driver's default
}

TEST_F(PackPrinterTest, PaperSettingsAreReadAndSetAgainByTheDriversKeywords) {
    const QStringList names = printer.PrinterNames();
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    printer.setIndex(static_cast<int>(names.indexOf(u"RivoTray"_s)));
    // The printer's own settings: A4 upright from the driver's default tray.
    const PaperSetup defaults{u"A4"_s, u"Lower"_s, u"portrait"_s};
    EXPECT_EQ(printer.paperSetup(), defaults);

    const PaperSetup envelopeTray{u"A5"_s, u"Upper"_s, u"landscape"_s};
    EXPECT_EQ(printer.applyPaperSetup(envelopeTray), PaperSetup{});
    EXPECT_EQ(printer.paperSetup(), envelopeTray);
    EXPECT_EQ(printer.PaperSizeIndex(), 1);
    EXPECT_EQ(printer.BinIndex(), 0);
    EXPECT_EQ(printer.device().pageLayout().orientation(), QPageLayout::Landscape);

    // A setting that is nothing stays; an empty one is the printer's default.
    EXPECT_EQ(printer.applyPaperSetup({std::nullopt, QString(), std::nullopt}), PaperSetup{});
    EXPECT_EQ(printer.paperSetup(), (PaperSetup{u"A5"_s, u"Lower"_s, u"landscape"_s}));
    EXPECT_EQ(printer.applyPaperSetup({QString(), std::nullopt, QString()}), PaperSetup{});
    EXPECT_EQ(printer.paperSetup(), defaults);

    // Choices the printer does not offer fall back to its defaults and are named.
    printer.applyPaperSetup(envelopeTray);
    const PaperSetup gone{u"EnvChou3"_s, u"Tray9"_s, u"sideways"_s};
    EXPECT_EQ(printer.applyPaperSetup(gone), gone);
    EXPECT_EQ(printer.paperSetup(), defaults);
    // This driver takes no custom sizes.
    EXPECT_EQ(printer.applyPaperSetup({u"Custom.120x235mm"_s, {}, {}}).pageSize,
              u"Custom.120x235mm"_s);
}

TEST_F(PackPrinterTest, TakesOverTheChoiceOfASetupDialogOnlyWhenAsked) {
    const QStringList names = printer.PrinterNames();
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    const int tray = static_cast<int>(names.indexOf(u"RivoTray"_s));
    printer.setIndex(tray);
    printer.device().setPageOrientation(QPageLayout::Landscape);

    // The setup works on a device of its own that starts with the printer's settings.
    std::unique_ptr<QPrinter> device = printer.setupDevice();
    EXPECT_EQ(device->printerName(), u"RivoTray"_s);
    EXPECT_EQ(device->pageLayout().orientation(), QPageLayout::Landscape);
    // A source chosen in the dialog comes as the driver option, as Qt's dialog sets it.
    device->printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                       QStringList{u"InputSlot"_s, u"Manual"_s});
    EXPECT_EQ(printer.BinIndex(), 1);
    printer.adoptSetup(std::move(device));
    EXPECT_EQ(printer.Index(), tray);
    EXPECT_EQ(printer.BinIndex(), 2);
    EXPECT_EQ(printer.device().pageLayout().orientation(), QPageLayout::Landscape);

    // Another printer, or the PDF printer, chosen in the dialog becomes current.
    device = printer.setupDevice();
    device->setPrinterName(u"RivoPDF2"_s);
    printer.adoptSetup(std::move(device));
    EXPECT_EQ(printer.Index(), names.indexOf(u"RivoPDF2"_s));
    device = printer.setupDevice();
    device->setOutputFormat(QPrinter::PdfFormat);
    printer.adoptSetup(std::move(device));
    EXPECT_EQ(printer.Index(), pdfNumber());
}

}  // namespace

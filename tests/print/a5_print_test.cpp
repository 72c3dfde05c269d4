// The delivery note and the receipt printed for real to PDF and read back with poppler.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "print/page_frame.h"
#include "print/print_job.h"
#include "printer/system_pack_printer.h"
#include "tests/support/pdf_placement.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Both offsets are device dots, added to a position after it has been scaled from layout units.
// They differ in size and sign, so swapped axes or a lost minus would miss the one-dot tolerance.
constexpr int kTop = 24;
constexpr int kLeft = -13;

// A word the slip prints: the whole text of its row, the word poppler should find in it, and
// the row's font and layout position.
struct Expected {
    QString rowText;
    QString word;
    CanvasFont font;
    int x;
    int y;
};

struct SlipCase {
    const char* name;
    QString paperKind;
    std::vector<Expected> words;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlipCase. Without it a failing case is shown as raw bytes.
void PrintTo(const SlipCase& slip, std::ostream* out) {
    *out << slip.name;
}

// These must stand above kSlips, since the globals of one source file are initialised from top to
// bottom and the table copies them.
const QString kMincho = u"ＭＳ Ｐ明朝"_s;
const QString kLucida = u"Lucida Sans Unicode"_s;

// A full-width blank ends a word for poppler, so a title is looked up by its first part. The
// amount 12345 is padded to 11 characters and then gets a "-", which leaves five blanks before
// "12,345-".
const SlipCase kSlips[] = {
    {"DeliveryNote",
     u"納品書A5(横)"_s,
     {{u"納品書　兼　請求書"_s, u"納品書"_s, {kMincho, 12, Qt::black, FontStyle::Regular}, 500, 20},
      {u"     12,345-"_s, u"12,345-"_s, {kLucida, 9, Qt::black, FontStyle::Regular}, 1130, 360},
      {u"2026/12/15"_s, u"2026/12/15"_s, {kLucida, 9, Qt::black, FontStyle::Regular}, 610, 130}}},
    {"Receipt",
     u"領収証A5(横)"_s,
     {{u"領　収　証"_s, u"領"_s, {kMincho, 18, Qt::black, FontStyle::Regular}, 500, 60},
      {u"¥1,234,567-"_s,
       u"¥1,234,567-"_s,
       {u"Tahoma"_s, 18, Qt::black, FontStyle::Regular},
       500,
       320},
      {u"2026/12/16"_s, u"2026/12/16"_s, {kLucida, 9, Qt::black, FontStyle::Regular}, 590, 410}}},
};

class PrintedA5Slip : public testing::TestWithParam<SlipCase> {
protected:
    void SetUp() override {
        // The last entry of the printer list is the one that asks the location for a file name and
        // writes the PDF.
        printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
        location->answer = pdfPath();
    }

    QString pdfPath() const { return folder.filePath(u"slip.pdf"_s); }

    SlipFields fields(const QString& paperKind) {
        SlipFields f;
        f.paperKind = paperKindOfText(paperKind);
        f.frame = {effectiveResolution(printer.DPI(), printer.Scale()), QString::number(kTop),
                   QString::number(kLeft)};
        f.destination.name = u"山田太郎"_s;
        f.sender = {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s, u"依頼主商店"_s,
                    u"06-3333-4444"_s};
        f.items = {u"品物一"_s, u"品物二"_s, u"品物三"_s};
        f.deliveryNote = {u"2026/12/15"_s, u"41"_s, u"3"_s,    u"4115"_s,
                          u"12345"_s,      u"0"_s,  u"12345"_s};
        f.receipt = {u"2026/12/16"_s, u"12"_s, u"1234567"_s, u"お品代として"_s};
        return f;
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
};

TEST_P(PrintedA5Slip, TitleAmountAndDateStandWhereTheTablePutsThemWithinOneDot) {
    const SlipCase& slip = GetParam();
    EXPECT_EQ(printSlip(printer, fields(slip.paperKind)).pdfFile, pdfPath());
    ASSERT_FALSE(printer.Printing());
    // On an A5 page lying on its side, without the empty page the layout ends with.
    EXPECT_EQ(pdfPageCount(pdfPath()), 1);
    const QSizeF page = pdfPageSizePoints(pdfPath());
    EXPECT_NEAR(page.width(), 210 * 72 / 25.4, 1.0);
    EXPECT_NEAR(page.height(), 148 * 72 / 25.4, 1.0);

    const int resolution = printer.DPI().y;
    ASSERT_EQ(resolution, printer.DPI().x);
    const double dotsPerPoint = resolution / 72.0;
    const double dotsPerUnit = resolution / 160.0;
    // Measured from the paper's corner.
    const QPointF origin(0, 0);
    const std::vector<PdfWord> words = readPdfWords(pdfPath());
    for (const Expected& expected : slip.words) {
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const PdfWord& w) { return w.text == expected.word; });
        ASSERT_NE(word, words.end()) << expected.word.toStdString();
        EXPECT_EQ(word->page, 1);
        const QFont font = canvasFont(expected.font, resolution);
        // The word starts after the blanks the amount format puts in front.
        const QString before = expected.rowText.left(expected.rowText.indexOf(expected.word));
        const double x = origin.x() + std::floor(expected.x * dotsPerUnit + 0.5) + kLeft +
                         QFontMetricsF(font, &printer.device()).horizontalAdvance(before);
        const double y = origin.y() + std::floor(expected.y * dotsPerUnit + 0.5) + kTop +
                         popplerTopBelowCell(font, expected.rowText, &printer.device());
        EXPECT_NEAR(word->xMin * dotsPerPoint, x, 1.0) << expected.word.toStdString();
        EXPECT_NEAR(word->yMin * dotsPerPoint, y, 1.0) << expected.word.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSlips, PrintedA5Slip, testing::ValuesIn(kSlips),
                         [](const testing::TestParamInfo<SlipCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

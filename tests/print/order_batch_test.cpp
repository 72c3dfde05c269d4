// Many orders as one job: pages, numbers and amounts on a recording canvas, then real PDF and
// CUPS jobs read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "import/order_file.h"
#include "print/order_batch.h"
#include "print/paper_kind.h"
#include "print/paper_page.h"
#include "printer/system_pack_printer.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/pdf_placement.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_pdf_location.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTop = 24;
constexpr int kLeft = -13;

SlipFields baseFields(int paperKind) {
    SlipFields base;
    base.paperKind = paperKindAt(paperKind);
    base.frame = {{600, 600}, QString::number(kTop), QString::number(kLeft)};
    base.sender = {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s, u"依頼主商店"_s,
                   u"06-3333-4444"_s};
    base.deliveryNote.issueDate = u"2026/12/16"_s;
    base.receipt = {u"2026/12/16"_s, u""_s, u""_s, u"お品代として"_s};
    return base;
}

// Order k (from 1) goes to 山田k郎 at 10k-000k.
Order numbered(int k) {
    Order order;
    const QString digit = QString::number(k);
    // Each %1 in a text is replaced, so order 2 gets 102-0002 and 山田2郎. The texts differ from
    // order to order, which is how the tests see whose page they are looking at. Counts stay below
    // 10 here, so the postal code keeps its seven digits.
    order.destination = {u"10%1-000%1"_s.arg(digit), u"東京都千代田区千代田%1-1"_s.arg(digit),
                         u""_s, u"山田%1郎"_s.arg(digit), u""_s};
    order.items = {u"品物%1"_s.arg(k), u""_s, u""_s};
    return order;
}

std::vector<Order> orders(int count) {
    std::vector<Order> list;
    for (int k = 1; k <= count; ++k) {
        list.push_back(numbered(k));
    }
    return list;
}

// The texts of each page, split at the page breaks.
std::vector<QStringList> pageTexts(const RecordingCanvas& canvas) {
    // Starts with one page, since a break opens the next one: three orders need two breaks, and a
    // break after the last would add an empty fourth entry.
    std::vector<QStringList> pages(1);
    for (const CanvasOp& op : canvas.ops) {
        if (op.kind == CanvasOp::Kind::NewPage) {
            pages.emplace_back();
        } else if (op.kind == CanvasOp::Kind::Text) {
            pages.back().append(op.text);
        }
    }
    return pages;
}

// The numbers of a delivery note's page, top to bottom.
QStringList amounts(const QStringList& page) {
    QStringList numbers;
    for (const QString& text : page) {
        // The amount format pads its numbers in front to 11 characters.
        if (text.size() >= 11 && text.startsWith(u' ')) {
            numbers.append(text.trimmed());
        }
    }
    return numbers;
}

TEST(OrderSlips, OnePagePerOrderInEveryPaperKindWithNoEmptyPage) {
    for (int paperKind = 0; paperKind < 8; ++paperKind) {
        RecordingCanvas canvas;
        ASSERT_TRUE(
            drawSlips(canvas, orderSlips(baseFields(paperKind), orders(3), 1), {}).finished);
        const std::vector<QStringList> pages = pageTexts(canvas);
        ASSERT_EQ(pages.size(), 3u) << paperKind;
        for (int k = 0; k < 3; ++k) {
            const QString name = numbered(k + 1).destination.name;
            EXPECT_TRUE(std::any_of(pages[k].begin(), pages[k].end(),
                                    [&](const QString& t) { return t.startsWith(name); }))
                << "kind " << paperKind << " page " << k;
        }
        EXPECT_NE(canvas.ops.back().kind, CanvasOp::Kind::NewPage) << paperKind;
    }
}

TEST(OrderSlips, DocumentNumbersRunFromTheFirstNumberGiven) {
    for (const auto& [paperKind, prefix] : {std::pair{6, u""_s}, std::pair{7, u"No "_s}}) {
        RecordingCanvas canvas;
        ASSERT_TRUE(
            drawSlips(canvas, orderSlips(baseFields(paperKind), orders(3), 41), {}).finished);
        const std::vector<QStringList> pages = pageTexts(canvas);
        ASSERT_EQ(pages.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(pages[k].contains(prefix + QString::number(41 + k)))
                << paperKind << " page " << k << ": " << pages[k].join(u'|').toStdString();
        }
    }
}

TEST(OrderSlips, AnOrderWithoutAmountsPrintsZeroNeverAnotherOrdersOrTheWindowsAmounts) {
    SlipFields base = baseFields(6);
    // What the window's fields held: none of it may show on an order's page.
    base.deliveryNote.quantity = u"99"_s;
    base.deliveryNote.unitPrice = u"777"_s;
    base.deliveryNote.amount = u"76923"_s;
    base.deliveryNote.shipping = u"888"_s;
    base.deliveryNote.total = u"77811"_s;
    std::vector<Order> list = orders(3);
    list[0].quantity = u"2"_s;
    list[0].unitPrice = u"1500"_s;
    list[0].shipping = u"500"_s;
    list[2].amount = u"2400"_s;
    list[2].shipping = u"600"_s;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawSlips(canvas, orderSlips(base, list, 1), {}).finished);
    const std::vector<QStringList> pages = pageTexts(canvas);
    ASSERT_EQ(pages.size(), 3u);
    // Quantity, unit price, amount, shipping, total.
    EXPECT_EQ(amounts(pages[0]),
              (QStringList{u"2"_s, u"1,500"_s, u"3,000"_s, u"500"_s, u"3,500-"_s}));
    EXPECT_EQ(amounts(pages[1]), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0-"_s}));
    EXPECT_EQ(amounts(pages[2]), (QStringList{u"0"_s, u"0"_s, u"2,400"_s, u"600"_s, u"3,000-"_s}));

    RecordingCanvas receipts;
    ASSERT_TRUE(drawSlips(receipts, orderSlips(baseFields(7), list, 1), {}).finished);
    const std::vector<QStringList> receiptPages = pageTexts(receipts);
    EXPECT_TRUE(receiptPages[0].contains(u"¥3,500-"_s));
    EXPECT_TRUE(receiptPages[1].contains(u"¥0-"_s));
    EXPECT_TRUE(receiptPages[2].contains(u"¥3,000-"_s));
}

TEST(OrderSlips, AnOrderOfSeveralItemsShowsItsAmountAloneAndOneItemItsQuantityAndPrice) {
    // Two export rows of one order, and an order of one row, as a shop exports them.
    const QByteArray csv =
        "注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号,商品名,数量,単価,"
        "送料\n"
        "A-1,100-0001,東京都千代田区千代田1-1,鈴木 一郎,03-1111-2222,藍染コースター,3,880,370\n"
        "A-1,,,,,ギフト包装,1,220,\n"
        "A-2,100-0001,東京都千代田区千代田2-1,佐藤 花子,03-1111-3333,ガラスのペン立て,1,2200,370\n";
    const OrderFile file = readOrderFile(csv, u"orders.csv"_s, {});
    ASSERT_EQ(file.orders.size(), 2u);
    RecordingCanvas canvas;
    ASSERT_TRUE(drawSlips(canvas, orderSlips(baseFields(6), file.orders, 1), {}).finished);
    const std::vector<QStringList> pages = pageTexts(canvas);
    ASSERT_EQ(pages.size(), 2u);
    // Amount, shipping, total: no quantity, no unit price of 0.
    EXPECT_EQ(amounts(pages[0]), (QStringList{u"2,860"_s, u"370"_s, u"3,230-"_s}));
    EXPECT_TRUE(pages[0].contains(u"藍染コースター"_s));
    EXPECT_TRUE(pages[0].contains(u"ギフト包装"_s));
    EXPECT_EQ(amounts(pages[1]),
              (QStringList{u"1"_s, u"2,200"_s, u"2,200"_s, u"370"_s, u"2,570-"_s}));
}

TEST(OrderSlips, ProgressIsToldAfterEachPageAndACancelStopsBeforeTheNext) {
    RecordingCanvas canvas;
    std::vector<std::pair<int, int>> told;
    BatchHooks hooks;
    hooks.progress = [&told](int done, int total) { told.emplace_back(done, total); };
    hooks.cancelRequested = [&told] { return told.size() == 2; };
    EXPECT_FALSE(drawSlips(canvas, orderSlips(baseFields(4), orders(5), 1), hooks).finished);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}}));
    EXPECT_EQ(pageTexts(canvas).size(), 2u);
}

// Where a layout puts the postal code and the name: face, size, style and layout position.
struct Placed {
    QString face;
    int size;
    FontStyle style;
    int x;
    int y;
};

struct KindPlacement {
    int kind;
    // Null and empty differ here: kinds 0 and 1 have an empty mark and print the bare code, while
    // kinds 6 and 7 have a null one and no code is looked for.
    QString zipMark;  ///< what stands before the postal code; no zip row when null
    Placed zip;
    Placed name;
};

void PrintTo(const KindPlacement& placement, std::ostream* out) {
    *out << "kind " << placement.kind;
}

const QString kLucida = u"Lucida Sans Unicode"_s;
const QString kMincho = u"ＭＳ Ｐ明朝"_s;
using enum FontStyle;

// The envelope positions are those of the tables in envelope_layout_test.cpp, in units of 1/160
// inch, so a change to a layout has to be made in both places.
const KindPlacement kPlacements[] = {
    {0, u""_s, {kLucida, 11, Regular, 300, 666}, {kMincho, 18, Regular, 320, 850}},
    {1, u""_s, {kLucida, 11, Regular, 241, 476}, {kMincho, 18, Regular, 261, 660}},
    {2, u"〒"_s, {kLucida, 10, Regular, 120, 390}, {kMincho, 12, Regular, 160, 590}},
    {3, u"〒"_s, {kLucida, 10, Regular, 120, 430}, {kMincho, 12, Regular, 140, 560}},
    {4, u"〒"_s, {kLucida, 10, Regular, 220, 140}, {kMincho, 12, Regular, 240, 250}},
    {5, u"〒"_s, {kLucida, 10, Regular, 80, 240}, {kMincho, 12, Regular, 110, 350}},
    {6, QString(), {}, {kMincho, 12, Bold, 40, 50}},
    {7, QString(), {}, {kMincho, 14, Bold, 40, 110}},
};

class OrderBatchPrint : public testing::Test {
protected:
    void SetUp() override {
        printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
        location->answer = pdfPath();
    }

    QString pdfPath() const { return folder.filePath(u"orders.pdf"_s); }
    // Hidden files are listed too, so a temporary file left under a dotted name would show up as
    // well.
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
};

// Adds the parameter in a subclass, so that OrderBatchPrint itself can still be used with TEST_F.
class OrderPagesInPdf : public OrderBatchPrint,
                        public testing::WithParamInterface<KindPlacement> {};

TEST_P(OrderPagesInPdf, PageKCarriesOrderKsNameAndPostalCodeWhereTheLayoutPutsThem) {
    const KindPlacement& placement = GetParam();
    constexpr int kOrders = 4;
    const BatchResult result =
        printOrders(printer, baseFields(placement.kind), orders(kOrders), 7, {});
    EXPECT_FALSE(result.canceled);
    EXPECT_EQ(result.pages, kOrders);
    EXPECT_EQ(result.lastNumber,
              placement.kind >= 6 ? std::optional<int>(7 + kOrders - 1) : std::nullopt);
    ASSERT_FALSE(printer.Printing());
    EXPECT_EQ(pdfPageCount(pdfPath()), kOrders);
    // The pages are the paper kind's own, as for a single slip (whole points, so within 1 pt).
    const QSizeF paper =
        paperPageLayout(paperKindAt(placement.kind))->fullRect(QPageLayout::Point).size();
    const QSizeF page = pdfPageSizePoints(pdfPath());
    EXPECT_NEAR(page.width(), paper.width(), 1.0);
    EXPECT_NEAR(page.height(), paper.height(), 1.0);

    const int dpi = printer.DPI().y;
    const double dotsPerPoint = dpi / 72.0;
    const double dotsPerUnit = dpi / 160.0;
    const QPointF origin = printer.device().pageRect(QPrinter::DevicePixel).topLeft();
    const std::vector<PdfWord> words = readPdfWords(pdfPath());
    for (int k = 1; k <= kOrders; ++k) {
        const Destination d = numbered(k).destination;
        std::vector<std::pair<QString, Placed>> expected{{d.name, placement.name}};
        if (!placement.zipMark.isNull()) {
            expected.emplace_back(placement.zipMark + d.zip, placement.zip);
        }
        for (const auto& [text, placed] : expected) {
            const auto word = std::find_if(words.begin(), words.end(),
                                           [&](const PdfWord& w) { return w.text == text; });
            ASSERT_NE(word, words.end()) << text.toStdString();
            EXPECT_EQ(word->page, k) << text.toStdString();
            const double x = origin.x() + std::floor(placed.x * dotsPerUnit + 0.5) + kLeft;
            const double y =
                origin.y() + std::floor(placed.y * dotsPerUnit + 0.5) + kTop +
                popplerTopBelowCell(
                    canvasFont({placed.face, placed.size, Qt::black, placed.style}, dpi), text,
                    &printer.device());
            EXPECT_NEAR(word->xMin * dotsPerPoint, x, 1.0) << text.toStdString();
            EXPECT_NEAR(word->yMin * dotsPerPoint, y, 1.0) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPaperKind, OrderPagesInPdf, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<KindPlacement>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(OrderBatchPrint, ACancelledBatchLeavesNoFileAndTheNextJobPrints) {
    BatchHooks hooks;
    int drawn = 0;
    hooks.progress = [&drawn](int done, int) { drawn = done; };
    // Three pages are already drawn when this turns true, yet the result reports 0 pages and no
    // last number: a cancelled batch counts as nothing printed.
    hooks.cancelRequested = [&drawn] { return drawn == 3; };
    const BatchResult result = printOrders(printer, baseFields(0), orders(6), 1, hooks);
    EXPECT_TRUE(result.canceled);
    EXPECT_EQ(result.pages, 0);
    EXPECT_FALSE(result.lastNumber);
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(u' ').toStdString();

    // Uses the same printer again, so a cancel that left it with an open job would show here.
    EXPECT_EQ(printOrders(printer, baseFields(0), orders(2), 1, {}).pages, 2);
    EXPECT_EQ(pdfPageCount(pdfPath()), 2);
}

TEST_F(OrderBatchPrint, ADrawingErrorCancelsTheJobAndIsThrownOn) {
    SlipFields base = baseFields(3);
    // This is no integer, so converting the offset throws. The caller gets the ConvertError
    // itself, and by then the job must be closed and its file gone.
    base.frame.marginTop = u"abc"_s;
    EXPECT_THROW(printOrders(printer, base, orders(2), 1, {}), ConvertError);
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(OrderBatchPrint, NothingOpensForNoOrdersAnUnknownKindOrNumbersTooLarge) {
    EXPECT_EQ(printOrders(printer, baseFields(3), {}, 1, {}).pages, 0);
    EXPECT_TRUE(location->suggestions.isEmpty());
    SlipFields unknown = baseFields(3);
    unknown.paperKind = paperKindOfText(u"封筒");
    EXPECT_THROW(printOrders(printer, unknown, orders(1), 1, {}), AppError);
    EXPECT_THROW(printOrders(printer, baseFields(6), orders(2), 2147483647, {}), AppError);
    EXPECT_TRUE(location->suggestions.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(OrderBatchPrint, ACancelledBatchSendsNoJobToCups) {
    const QStringList names = printer.PrinterNames();
    // indexOf gives -1 for a name that is not in the list, so the queues have to be checked before
    // one is selected.
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    printer.setIndex(static_cast<int>(names.indexOf(u"RivoPDF2"_s)));
    // Earlier jobs may still be listed for the queue, so the later count is compared with this one
    // and not with 0.
    const int jobsBefore = cupsJobCount(u"RivoPDF2"_s);
    BatchHooks hooks;
    int drawn = 0;
    hooks.progress = [&drawn](int done, int) { drawn = done; };
    hooks.cancelRequested = [&drawn] { return drawn == 2; };
    EXPECT_TRUE(printOrders(printer, baseFields(4), orders(5), 1, hooks).canceled);
    EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore);
}

}  // namespace

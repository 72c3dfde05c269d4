// The qualified-invoice form of the delivery note and the receipt, printed for real to PDF and
// read back with poppler: every item the invoice rules ask for is on the sheet, and within it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "print/page_frame.h"
#include "print/print_job.h"
#include "print/slip_renderer.h"
#include "printer/system_pack_printer.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

Amount yen(qint64 whole) {
    return {whole * Amount::kOne};
}

class InvoicePrint : public testing::Test {
protected:
    void SetUp() override {
        printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
        location->answer = pdfPath();
    }

    QString pdfPath() const { return folder.filePath(u"invoice.pdf"_s); }

    SlipFields fields(const QString& paperKind) {
        SlipFields f;
        f.paperKind = paperKindOfText(paperKind);
        f.frame = {effectiveResolution(printer.DPI(), printer.Scale()), u"0"_s, u"0"_s};
        f.destination.name = u"山田太郎"_s;
        f.sender = {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s, u"依頼主商店"_s,
                    u"06-3333-4444"_s};
        f.deliveryNote = {u"2026/12/15"_s, u"41"_s, u"0"_s, u"0"_s, u"0"_s, u"880"_s, u"0"_s};
        f.receipt = {u"2026/12/16"_s, u"12"_s, u"0"_s, u"お品代として"_s};
        f.invoice.on = true;
        f.invoice.registrationNumber = u"T7120001168421"_s;
        // 1,100 + 2,200 and shipping 880 at 10 %: 4,180 with 380; 3,240 at 8 %: 240.
        f.invoice.items = {{u"手ぬぐい"_s, yen(1), yen(1100), 10},
                           {u"風呂敷"_s, yen(2), yen(1100), 10},
                           {u"緑茶"_s, yen(3), yen(1080), 8}};
        return f;
    }

    std::vector<PdfWord> printed(const SlipFields& f) {
        EXPECT_EQ(printSlip(printer, f).pdfFile, pdfPath());
        return readPdfWords(pdfPath());
    }

    static bool has(const std::vector<PdfWord>& words, const QString& text, int page = 1) {
        return std::any_of(words.begin(), words.end(),
                           [&](const PdfWord& w) { return w.page == page && w.text == text; });
    }

    // Every word lies on the sheet.
    void expectWithinSheet(const std::vector<PdfWord>& words) {
        const QSizeF sheet = pdfPageSizePoints(pdfPath());
        for (const PdfWord& w : words) {
            EXPECT_GE(w.xMin, 0) << w.text.toStdString();
            EXPECT_GE(w.yMin, 0) << w.text.toStdString();
            EXPECT_LE(w.xMax, sheet.width()) << w.text.toStdString();
            EXPECT_LE(w.yMax, sheet.height()) << w.text.toStdString();
        }
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
};

TEST_F(InvoicePrint, TheDeliveryNoteCarriesEveryItemOfAQualifiedInvoice) {
    const std::vector<PdfWord> words = printed(fields(u"納品書A5(横)"_s));
    EXPECT_EQ(pdfPageCount(pdfPath()), 1);
    for (const QString& word :
         {u"納品書"_s,          u"山田太郎"_s,   u"依頼主商店"_s, u"登録番号"_s,
          u"T7120001168421"_s,  u"取引年月日"_s, u"2026/12/15"_s, u"41"_s,
          u"手ぬぐい"_s,        u"風呂敷"_s,     u"緑茶"_s,       u"1,100"_s,
          u"2,200"_s,           u"1,080"_s,      u"3,240"_s,      u"※"_s,
          u"※は軽減税率対象"_s, u"10%対象"_s,    u"¥4,180"_s,     u"¥380)"_s,
          u"8%対象"_s,          u"¥3,240"_s,     u"¥240)"_s,      u"(うち消費税"_s,
          u"7,420-"_s}) {
        EXPECT_TRUE(has(words, word)) << word.toStdString();
    }
    // The mark stands on the reduced-rate row only.
    const auto rowOf = [&](const QString& text) {
        return std::find_if(words.begin(), words.end(),
                            [&](const PdfWord& w) { return w.text == text; })
            ->yMin;
    };
    const auto marks = std::count_if(words.begin(), words.end(),
                                     [](const PdfWord& w) { return w.text == u"※"_s; });
    EXPECT_EQ(marks, 1);
    const auto mark =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"※"_s; });
    EXPECT_NEAR(mark->yMin, rowOf(u"緑茶"_s), 2.0);
    expectWithinSheet(words);
}

TEST_F(InvoicePrint, ItemsBeyondASheetContinueWithTheTotalsOnTheLast) {
    SlipFields f = fields(u"納品書A5(横)"_s);
    f.invoice.items.clear();
    for (int k = 1; k <= 12; ++k) {
        f.invoice.items.push_back({u"品%1"_s.arg(k), yen(1), yen(100), k % 2 == 0 ? 8 : 10});
    }
    // The longest name a line takes, on a reduced-rate row: it ends before the mark.
    f.invoice.items[1].name = QString(30, u'長');
    const std::vector<PdfWord> words = printed(f);
    EXPECT_EQ(pdfPageCount(pdfPath()), 2);
    EXPECT_TRUE(has(words, u"品9"_s, 1));
    EXPECT_TRUE(has(words, u"品10"_s, 2));
    EXPECT_TRUE(has(words, u"品12"_s, 2));
    EXPECT_TRUE(has(words, u"次頁に続きます"_s, 1));
    EXPECT_FALSE(has(words, u"10%対象"_s, 1));
    EXPECT_TRUE(has(words, u"10%対象"_s, 2));
    EXPECT_TRUE(has(words, u"(1/2)"_s, 1));
    EXPECT_TRUE(has(words, u"(2/2)"_s, 2));
    const auto longName = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
        return w.text.startsWith(u"長長長"_s);
    });
    ASSERT_NE(longName, words.end());
    const auto mark = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.text == u"※"_s && std::abs(w.yMin - longName->yMin) < 2.0;
    });
    ASSERT_NE(mark, words.end());
    EXPECT_LT(longName->xMax, mark->xMin);
    // Each sheet is an invoice of its own to the eye: addressee, issuer and number repeat.
    for (int page : {1, 2}) {
        EXPECT_TRUE(has(words, u"山田太郎"_s, page));
        EXPECT_TRUE(has(words, u"T7120001168421"_s, page));
    }
    // 600 + 880 at 10 % and 600 at 8 %.
    EXPECT_TRUE(has(words, u"¥1,480"_s, 2));
    EXPECT_TRUE(has(words, u"¥134)"_s, 2));
    EXPECT_TRUE(has(words, u"¥600"_s, 2));
    EXPECT_TRUE(has(words, u"¥44)"_s, 2));
    expectWithinSheet(words);
}

TEST_F(InvoicePrint, TheReceiptStatesEachRateWithItsTaxAndAStampBoxWhereDue) {
    const std::vector<PdfWord> small = printed(fields(u"領収証A5(横)"_s));
    for (const QString& word :
         {u"領"_s, u"山田太郎"_s, u"T7120001168421"_s, u"¥7,420-"_s, u"10%対象"_s, u"¥4,180"_s,
          u"8%対象"_s, u"¥3,240"_s, u"うち消費税等"_s, u"¥380,"_s, u"¥240"_s, u"お品代として"_s,
          u"2026/12/16"_s}) {
        EXPECT_TRUE(has(small, word)) << word.toStdString();
    }
    EXPECT_FALSE(has(small, u"収入印紙"_s));
    expectWithinSheet(small);

    // ¥54,000 at 8 % is 50,000 without its stated tax: a stamp is due.
    SlipFields large = fields(u"領収証A5(横)"_s);
    large.deliveryNote.shipping = u"0"_s;
    large.invoice.items = {{u"茶葉"_s, yen(1), yen(54'000), 8}};
    const std::vector<PdfWord> stamped = printed(large);
    EXPECT_TRUE(has(stamped, u"収入印紙"_s));
    EXPECT_TRUE(has(stamped, u"¥54,000-"_s));
    // At 10 % it is 49,091 without its tax: none.
    large.invoice.items.front().ratePercent = 10;
    EXPECT_FALSE(has(printed(large), u"収入印紙"_s));
    expectWithinSheet(stamped);
}

TEST(InvoiceForm, OffLeavesThePlainLayoutsExactlyAsTheyWere) {
    for (const QString& kind : {u"納品書A5(横)"_s, u"領収証A5(横)"_s}) {
        SlipFields plain;
        plain.paperKind = paperKindOfText(kind);
        plain.frame = {{300, 300}, u"0"_s, u"0"_s};
        plain.destination.name = u"山田"_s;
        SlipFields withInvoiceData = plain;
        withInvoiceData.invoice.registrationNumber = u"T7120001168421"_s;
        withInvoiceData.invoice.items = {{u"品"_s, yen(1), yen(100), 8}};
        RecordingCanvas a;
        RecordingCanvas b;
        SLIP_A53L_Prn(plain, a);
        SLIP_A53L_Prn(withInvoiceData, b);
        EXPECT_EQ(a.ops, b.ops) << kind.toStdString();
    }
}

}  // namespace

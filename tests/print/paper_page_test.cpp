// The paper of each kind, the sheet check, the PDF file name and the one-page drawing.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QRectF>

#include "print/paper_kind.h"
#include "print/paper_page.h"
#include "print/pdf_file_name.h"
#include "print/slip_renderer.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/recording_canvas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct PaperCase {
    // A position in paperKindTexts(), so the expectations depend on the order of that list.
    int kind;
    // Width and height as the paper lies, already turned for landscape: kind 4 is 235 × 120.
    QSizeF millimetres;
    QPageLayout::Orientation orientation;
};

// The texts name the registration file's sections and the settings file stores the position:
// both must read as files written before.
TEST(PaperKindTable, EachKindHasItsTextPositionAndLayout) {
    using enum PaperKind;
    const struct {
        PaperKind kind;
        QString text;
        SlipLayout layout;
    } kinds[] = {
        {Kaku2, u"角２封筒(縦)A4"_s, SlipLayout::Envelope},
        {Kaku3, u"角３封筒(縦)B5"_s, SlipLayout::Envelope},
        {Kaku5, u"角５封筒(縦)A5"_s, SlipLayout::Envelope},
        {Naga3Upright, u"長３封筒(縦)"_s, SlipLayout::Envelope},
        {Naga3Sideways, u"長３封筒(横)"_s, SlipLayout::Envelope},
        {Postcard, u"はがきサイズ(縦)"_s, SlipLayout::Envelope},
        {DeliveryNote, u"納品書A5(横)"_s, SlipLayout::DeliveryNote},
        {Receipt, u"領収証A5(横)"_s, SlipLayout::Receipt},
    };
    ASSERT_EQ(paperKinds().size(), std::size(kinds));
    for (int index = 0; index < static_cast<int>(std::size(kinds)); ++index) {
        const auto& c = kinds[index];
        EXPECT_EQ(paperKindAt(index), c.kind) << index;
        EXPECT_EQ(paperKindTexts().at(index), c.text) << index;
        EXPECT_EQ(paperKindText(c.kind).toUtf8(), c.text.toUtf8()) << index;
        EXPECT_EQ(paperKindOfText(c.text), c.kind) << index;
        EXPECT_EQ(slipLayoutOf(c.kind), c.layout) << index;
        EXPECT_EQ(isDocumentKind(c.kind), c.layout != SlipLayout::Envelope) << index;
    }
    EXPECT_FALSE(paperKindAt(-1));
    EXPECT_FALSE(paperKindAt(8));
    // Only the exact text names a kind.
    for (const QString& text : {u""_s, u"長３封筒(横) "_s, u"長3封筒(横)"_s, u"領収証"_s}) {
        EXPECT_FALSE(paperKindOfText(text)) << text.toStdString();
    }
    EXPECT_TRUE(paperKindText(std::nullopt).isEmpty());
    EXPECT_FALSE(isDocumentKind(std::nullopt));
}

TEST(PaperPage, EachKindIsItsPaperWithoutBorderOnItsSide) {
    const PaperCase papers[] = {
        {0, {240, 332}, QPageLayout::Portrait},  {1, {216, 277}, QPageLayout::Portrait},
        {2, {190, 240}, QPageLayout::Portrait},  {3, {120, 235}, QPageLayout::Portrait},
        {4, {235, 120}, QPageLayout::Landscape}, {5, {100, 148}, QPageLayout::Portrait},
        {6, {210, 148}, QPageLayout::Landscape}, {7, {210, 148}, QPageLayout::Landscape},
    };
    for (const PaperCase& paper : papers) {
        const std::optional<PaperKind> kind = paperKindAt(paper.kind);
        const std::optional<QPageLayout> layout = paperPageLayout(kind);
        ASSERT_TRUE(layout) << paper.kind;
        EXPECT_EQ(layout->fullRect(QPageLayout::Millimeter).size(), paper.millimetres)
            << paper.kind;
        EXPECT_EQ(layout->orientation(), paper.orientation) << paper.kind;
        EXPECT_EQ(layout->paintRect(), layout->fullRect()) << paper.kind;
        EXPECT_TRUE(sheetFitsPaper(*layout, kind)) << paper.kind;
    }
    EXPECT_FALSE(paperPageLayout(std::nullopt));
    EXPECT_FALSE(paperPageLayout(paperKindOfText(u"長３封筒")));
}

TEST(PaperPage, ASheetFitsWithinAMillimetreAndTheWayRound) {
    const std::optional<PaperKind> sideways = paperKindAt(4);
    const auto sheet = [](QSizeF millimetres, QPageLayout::Orientation orientation) {
        return QPageLayout(QPageSize(millimetres, QPageSize::Millimeter), orientation,
                           QMarginsF(12, 12, 12, 12));
    };
    EXPECT_TRUE(sheetFitsPaper(sheet({120, 235}, QPageLayout::Landscape), sideways));
    EXPECT_TRUE(sheetFitsPaper(sheet({120.9, 234.1}, QPageLayout::Landscape), sideways));
    EXPECT_FALSE(sheetFitsPaper(sheet({121.2, 235}, QPageLayout::Landscape), sideways));
    // The envelope fed upright is not the sideways layout's sheet.
    EXPECT_FALSE(sheetFitsPaper(sheet({120, 235}, QPageLayout::Portrait), sideways));
    EXPECT_FALSE(sheetFitsPaper(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), sideways));
    EXPECT_FALSE(sheetFitsPaper(sheet({120, 235}, QPageLayout::Portrait), std::nullopt));
}

TEST(SlipPdfFileName, NamesTheKindTheAddresseeAndTheDay) {
    const QDate day(2026, 12, 16);
    const struct {
        QString kind;
        // Blanks at both ends are dropped and those inside stay. Each character unfit for a file
        // name, a tab included, becomes one underscore, and so does a leading dot. A part that is
        // empty after this goes together with its separator.
        QString name;
        QString expected;
    } cases[] = {
        {u"長３封筒(横)"_s, u"山田太郎"_s, u"長３封筒(横)_山田太郎_20261216.pdf"_s},
        {u"長３封筒(横)"_s, u" 山田 太郎　様 "_s, u"長３封筒(横)_山田 太郎　様_20261216.pdf"_s},
        {u"納品書A5(横)"_s, u"A/B:C*D?E\"F<G>H|I\\J"_s,
         u"納品書A5(横)_A_B_C_D_E_F_G_H_I_J_20261216.pdf"_s},
        {u"はがきサイズ(縦)"_s, u"山田\t太郎"_s, u"はがきサイズ(縦)_山田_太郎_20261216.pdf"_s},
        {u"はがきサイズ(縦)"_s, u"  "_s, u"はがきサイズ(縦)_20261216.pdf"_s},
        {QString(), u".hidden"_s, u"_hidden_20261216.pdf"_s},
        {QString(), QString(), u"20261216.pdf"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slipPdfFileName(c.kind, c.name, day), c.expected) << c.name.toStdString();
    }
}

TEST(SlipPdfFileName, ALongNameIsShortenedToFitAFileName) {
    const QString kind = paperKindTexts().at(0);
    // 80 characters of 3 bytes and one of 4 (a surrogate pair) at the end.
    const QString name = QString(80, u'髙') + u"𠮷"_s;
    // The name alone takes 80 × 3 + 4 = 244 bytes, and "_20261216.pdf" adds 13. That makes 257
    // before the kind is counted, so the name has to be cut.
    const QString fileName = slipPdfFileName(kind, name, QDate(2026, 12, 16));
    EXPECT_LE(QFile::encodeName(fileName).size(), 255);
    EXPECT_TRUE(fileName.startsWith(kind + u"_髙髙"_s));
    // The kind and the day stay whole, and the cut falls on the name. The surrogate pair at its
    // end is gone as a unit.
    EXPECT_TRUE(fileName.endsWith(u"髙_20261216.pdf"_s)) << fileName.toStdString();
    // U+FFFD is what half a character turns into, so it would betray a cut in the middle of one.
    EXPECT_FALSE(fileName.contains(QChar(0xFFFD)));
}

TEST(OnePageSlip, LeavesOutTheClosingBreakAndCarriesTheCanvasFont) {
    for (int kind = 0; kind < 8; ++kind) {
        SlipFields fields;
        fields.paperKind = paperKindAt(kind);
        fields.frame = {{600, 600}, u"10"_s, u"-5"_s};
        fields.destination.name = u"山田太郎"_s;
        RecordingCanvas whole;
        RecordingCanvas one;
        whole.Font().Style = FontStyle::Bold;
        one.Font().Style = FontStyle::Bold;
        drawSlips(whole, oneSlip(fields), {}, TrailingPage::Kept);
        drawSlips(one, oneSlip(fields));
        EXPECT_EQ(one.pages(), 1) << kind;
        EXPECT_EQ(whole.pages(), kind <= 2 || kind >= 6 ? 2 : 1) << kind;
        // Every text as the whole layout draws it, in the style the canvas had before.
        const std::vector<CanvasOp> wholeTexts = whole.texts();
        const std::vector<CanvasOp> oneTexts = one.texts();
        ASSERT_EQ(oneTexts.size(), wholeTexts.size()) << kind;
        for (size_t i = 0; i < oneTexts.size(); ++i) {
            EXPECT_EQ(oneTexts[i].at, wholeTexts[i].at) << kind;
            EXPECT_EQ(oneTexts[i].font, wholeTexts[i].font) << kind;
            EXPECT_EQ(oneTexts[i].brush, wholeTexts[i].brush) << kind;
        }
        EXPECT_EQ(one.Font(), whole.Font()) << kind;
        EXPECT_EQ(one.BrushColor(), whole.BrushColor()) << kind;
    }
}

}  // namespace

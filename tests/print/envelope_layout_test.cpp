#include <gtest/gtest.h>

#include <vector>

#include "print/paper_kind.h"
#include "print/slip_renderer.h"
#include "tests/support/recording_canvas.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString M = u"ＭＳ Ｐ明朝"_s;
const QString L = u"Lucida Sans Unicode"_s;

// Colour, style and brush are left out because draw() checks them for each text it records.
struct Row {
    QString text;
    QString face;
    int size;
    int x;
    int y;

    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.text.toStdString() << " " << row.face.toStdString() << " " << row.size << " @"
               << row.x << "," << row.y;
}

// At 160 dots per inch a layout unit is one dot, so the drawn positions read as the tables.
SlipFields fields(const QString& paperKind) {
    SlipFields f;
    f.paperKind = paperKindOfText(paperKind);
    f.frame = {{160, 160}, {}, {}};
    f.destination = {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"ビル3F"_s, u" 山田 太郎 "_s,
                     u"03-1111-2222"_s};
    f.sender = {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s, u"依頼主商店"_s,
                u"06-3333-4444"_s};
    f.items = {u"品1"_s, u"品2"_s, u"品3"_s};
    return f;
}

struct Drawn {
    std::vector<Row> rows;
    int pages;
};

Drawn draw(const SlipFields& f) {
    RecordingCanvas canvas;
    SLIP97_Prn(f, canvas);
    Drawn drawn{{}, canvas.pages()};
    for (const CanvasOp& op : canvas.texts()) {
        EXPECT_EQ(op.font.Style, FontStyle::Regular);
        EXPECT_EQ(op.font.Color, QColor(Qt::black));
        EXPECT_EQ(op.brush, QColor(Qt::white));
        drawn.rows.push_back({op.text, op.font.Name, op.font.Size, op.at.x(), op.at.y()});
    }
    return drawn;
}

struct LayoutCase {
    // Index into paperKindTexts(). It equals the entry's own place in layoutCases(), and tests
    // that use one number for both need it to stay so.
    int kind;
    std::vector<Row> rows;
    int pages;
};

const std::vector<LayoutCase>& layoutCases() {
    // Kinds 0 and 1 print the bare postal code, the others put "〒" before it. Items shrink to two
    // rows in kinds 3 and 4 and to none in kind 5, but the postal code, two address lines and the
    // name come first in all six, with the name at index 3.
    static const std::vector<LayoutCase> cases{
        {0,
         {{u"100-0001"_s, L, 11, 300, 666},
          {u"東京都千代田区千代田1-1"_s, M, 14, 300, 711},
          {u"ビル3F"_s, M, 14, 300, 756},
          {u"山田 太郎  様"_s, M, 18, 320, 850},
          {u"品1"_s, M, 10, 520, 1425},
          {u"品2"_s, M, 10, 520, 1450},
          {u"品3"_s, M, 10, 520, 1475},
          {u"530-0001"_s, M, 10, 610, 1655},
          {u"大阪府大阪市北区"_s, M, 10, 610, 1680},
          {u"梅田ビル"_s, M, 10, 610, 1705},
          {u"依頼主商店"_s, M, 10, 680, 1740}},
         2},
        {1,
         {{u"100-0001"_s, L, 11, 241, 476},
          {u"東京都千代田区千代田1-1"_s, M, 14, 241, 521},
          {u"ビル3F"_s, M, 14, 241, 566},
          {u"山田 太郎  様"_s, M, 18, 261, 660},
          {u"品1"_s, M, 10, 520, 1135},
          {u"品2"_s, M, 10, 520, 1160},
          {u"品3"_s, M, 10, 520, 1185},
          {u"530-0001"_s, M, 10, 610, 1315},
          {u"大阪府大阪市北区"_s, M, 10, 610, 1340},
          {u"梅田ビル"_s, M, 10, 610, 1365},
          {u"依頼主商店"_s, M, 10, 680, 1400}},
         2},
        {2,
         {{u"〒100-0001"_s, L, 10, 120, 390},
          {u"東京都千代田区千代田1-1"_s, M, 11, 140, 420},
          {u"ビル3F"_s, M, 11, 140, 450},
          {u"山田 太郎  様"_s, M, 12, 160, 590},
          {u"品1"_s, M, 8, 260, 850},
          {u"品2"_s, M, 8, 260, 880},
          {u"品3"_s, M, 8, 260, 910},
          {u"530-0001"_s, M, 9, 260, 1225},
          {u"大阪府大阪市北区"_s, M, 9, 260, 1250},
          {u"梅田ビル"_s, M, 9, 260, 1275},
          {u"依頼主商店"_s, M, 9, 300, 1300}},
         2},
        {3,
         {{u"〒100-0001"_s, L, 10, 120, 430},
          {u"東京都千代田区千代田1-1"_s, M, 11, 120, 460},
          {u"ビル3F"_s, M, 11, 120, 490},
          {u"山田 太郎  様"_s, M, 12, 140, 560},
          {u"品1"_s, M, 8, 260, 1000},
          {u"品2"_s, M, 8, 260, 1030},
          {u"530-0001"_s, M, 9, 260, 1300},
          {u"大阪府大阪市北区"_s, M, 9, 260, 1325},
          {u"梅田ビル"_s, M, 9, 260, 1350},
          {u"依頼主商店"_s, M, 9, 300, 1375}},
         1},
        {4,
         {{u"〒100-0001"_s, L, 10, 220, 140},
          {u"東京都千代田区千代田1-1"_s, M, 11, 220, 170},
          {u"ビル3F"_s, M, 11, 220, 200},
          {u"山田 太郎  様"_s, M, 12, 240, 250},
          {u"品1"_s, M, 8, 260, 525},
          {u"品2"_s, M, 8, 260, 550},
          {u"530-0001"_s, M, 9, 830, 500},
          {u"大阪府大阪市北区"_s, M, 9, 830, 525},
          {u"梅田ビル"_s, M, 9, 830, 550},
          {u"依頼主商店"_s, M, 9, 870, 575}},
         1},
        {5,
         {{u"〒100-0001"_s, L, 10, 80, 240},
          {u"東京都千代田区千代田1-1"_s, M, 11, 80, 270},
          {u"ビル3F"_s, M, 11, 80, 300},
          {u"山田 太郎  様"_s, M, 12, 110, 350},
          {u"530-0001"_s, M, 9, 230, 670},
          {u"大阪府大阪市北区"_s, M, 9, 230, 695},
          {u"梅田ビル"_s, M, 9, 230, 720},
          {u"依頼主商店"_s, M, 9, 270, 745}},
         1},
    };
    return cases;
}

class EnvelopeLayout : public testing::TestWithParam<int> {
protected:
    const LayoutCase& expected() const { return layoutCases().at(GetParam()); }
    QString kind() const { return paperKindTexts().at(expected().kind); }
};

TEST_P(EnvelopeLayout, DrawsItsRowsInOrderWithFacesSizesAndPages) {
    const Drawn drawn = draw(fields(kind()));
    EXPECT_EQ(drawn.rows, expected().rows);
    EXPECT_EQ(drawn.pages, expected().pages);
}

TEST_P(EnvelopeLayout, SenderSwitchedOffLeavesOutTheSenderRowsAndMovesNothing) {
    SlipFields f = fields(kind());
    f.printSender = false;
    std::vector<Row> withoutSender = expected().rows;
    std::erase_if(withoutSender, [](const Row& row) {
        return row.text == u"530-0001"_s || row.text == u"大阪府大阪市北区"_s ||
               row.text == u"梅田ビル"_s || row.text == u"依頼主商店"_s;
    });
    // Guards the filter above: if a sender text in the table changed, fewer than four rows would
    // be taken out and the failure would show here.
    EXPECT_EQ(withoutSender.size(), expected().rows.size() - 4);
    const Drawn drawn = draw(f);
    EXPECT_EQ(drawn.rows, withoutSender);
    EXPECT_EQ(drawn.pages, expected().pages);
}

TEST_P(EnvelopeLayout, EmptyPostalCodeIsLeftOutOnKaku2And3AndAMarkAloneElsewhere) {
    SlipFields f = fields(kind());
    f.destination.zip.clear();
    const Drawn drawn = draw(f);
    const Row& first = expected().rows.front();
    if (expected().kind <= 1) {
        ASSERT_EQ(drawn.rows.size(), expected().rows.size() - 1);
        EXPECT_EQ(drawn.rows.front(), expected().rows.at(1));
    } else {
        ASSERT_EQ(drawn.rows.size(), expected().rows.size());
        EXPECT_EQ(drawn.rows.front(), (Row{u"〒"_s, L, first.size, first.x, first.y}));
    }
}

TEST_P(EnvelopeLayout, TelephonesAreNeverPrinted) {
    for (const Row& row : draw(fields(kind())).rows) {
        // "1111" occurs in the sample data only in the recipient's number and "3333" only in the
        // sender's, so finding either in a row means a telephone was printed.
        EXPECT_FALSE(row.text.contains(u"1111"_s) || row.text.contains(u"3333"_s)) << row;
    }
}

// Range leaves out its end, giving 0 to 5. A kind added to the table isn't run until the 6 grows
// with it.
INSTANTIATE_TEST_SUITE_P(SixKinds, EnvelopeLayout, testing::Range(0, 6));

TEST(EnvelopeLayouts, NameIsTrimmedOfHalfWidthBlanksOnly) {
    const struct {
        QString name;
        QString printed;
    } cases[] = {
        {u""_s, u"  様"_s},
        {u"\t 山田 太郎 \r"_s, u"山田 太郎  様"_s},
        {u"　山田　"_s, u"　山田　  様"_s},  // full-width blanks stay
    };
    for (const auto& c : cases) {
        SlipFields f = fields(paperKindTexts().at(3));
        f.destination.name = c.name;
        EXPECT_EQ(draw(f).rows.at(3).text, c.printed) << c.name.toStdString();
    }
}

// The trimmed name gets "  様", unless it already ends with an honorific; 様方 (care of) is none.
TEST(EnvelopeLayouts, ANameWithItsHonorificGetsNoSecondOne) {
    // The second name loses its half-width blanks but keeps the full-width one after 様, and the
    // honorific is still recognised in front of it.
    const struct {
        QString name;
        QString printed;
    } cases[] = {
        {u"田中 健太 様"_s, u"田中 健太 様"_s},
        {u" 田中 健太様　 "_s, u"田中 健太様　"_s},
        {u"田中 さま"_s, u"田中 さま"_s},
        {u"総務部長殿"_s, u"総務部長殿"_s},
        {u"株式会社サンプル 御中"_s, u"株式会社サンプル 御中"_s},
        {u"佐藤様方 田中 健太"_s, u"佐藤様方 田中 健太  様"_s},
        {u"田中様方"_s, u"田中様方  様"_s},
    };
    for (int kind = 0; kind < 6; ++kind) {
        for (const auto& c : cases) {
            SlipFields f = fields(paperKindTexts().at(kind));
            f.destination.name = c.name;
            EXPECT_EQ(draw(f).rows.at(3).text, c.printed) << kind << " " << c.name.toStdString();
        }
    }
}

TEST(EnvelopeLayouts, AddressAndItemLinesArePrintedAsTyped) {
    SlipFields f = fields(paperKindTexts().at(0));
    f.destination.add1 = u"  先頭に空白 "_s;
    f.items[0] = u" 品 "_s;
    f.destination.zip = u" 100 "_s;
    const Drawn drawn = draw(f);
    EXPECT_EQ(drawn.rows.at(0).text, u" 100 "_s);
    EXPECT_EQ(drawn.rows.at(1).text, u"  先頭に空白 "_s);
    EXPECT_EQ(drawn.rows.at(4).text, u" 品 "_s);
}

// One unit is one dot here, so offset and shift are equal: the first row moves from 80,240 to
// 105,-60. A position above the page is passed on and not clamped to 0.
TEST(EnvelopeLayouts, OffsetsShiftEveryRowAndMayGoNegative) {
    SlipFields f = fields(paperKindTexts().at(5));
    f.frame.marginTop = u"-300"_s;
    f.frame.marginLeft = u"25"_s;
    const Drawn drawn = draw(f);
    ASSERT_EQ(drawn.rows.size(), layoutCases().at(5).rows.size());
    for (size_t i = 0; i < drawn.rows.size(); ++i) {
        const Row& plain = layoutCases().at(5).rows.at(i);
        EXPECT_EQ(drawn.rows[i].x, plain.x + 25);
        EXPECT_EQ(drawn.rows[i].y, plain.y - 300);
    }
    EXPECT_LT(drawn.rows.front().y, 0);
}

TEST(EnvelopeLayouts, AtSixHundredDpiTheKaku2PostalCodeStandsAt1125And2498) {
    SlipFields f = fields(paperKindTexts().at(0));
    f.frame.resolution = {600, 600};
    EXPECT_EQ(draw(f).rows.front(), (Row{u"100-0001"_s, L, 11, 1125, 2498}));
}

TEST(EnvelopeLayouts, OtherPaperKindsDrawNothing) {
    for (const QString& kind : {u""_s, u"納品書A5(横)"_s, u"領収証A5(横)"_s, u"角２封筒"_s}) {
        RecordingCanvas canvas;
        SLIP97_Prn(fields(kind), canvas);
        EXPECT_TRUE(canvas.ops.empty()) << kind.toStdString();
    }
}

TEST(EnvelopeLayouts, OffsetThatIsNoIntegerFailsBeforeAnythingIsDrawn) {
    SlipFields f = fields(paperKindTexts().at(0));
    f.frame.marginLeft = u"12px"_s;
    RecordingCanvas canvas;
    EXPECT_THROW(SLIP97_Prn(f, canvas), ConvertError);
    EXPECT_THROW(SLIP_A53L_Prn(f, canvas), ConvertError);
    EXPECT_TRUE(canvas.ops.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "print/slip_renderer.h"
#include "print/paper_kind.h"
#include "tests/support/recording_canvas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString M = u"ＭＳ Ｐ明朝"_s;
const QString L = u"Lucida Sans Unicode"_s;
const QString T = u"Tahoma"_s;
constexpr FontStyle R = FontStyle::Regular;
constexpr FontStyle B = FontStyle::Bold;

// The paper kind is matched by its exact text, and it alone decides which of the two slips is
// drawn.
const QString kDeliveryNote = u"納品書A5(横)"_s;
const QString kReceipt = u"領収証A5(横)"_s;

// One drawn operation: a text with its font, a move or a line end, or the page break.
struct Op {
    CanvasOp::Kind kind;
    QString text;
    QString face;
    int size;
    FontStyle style;
    int x;
    int y;

    // Equality covers every field, so moves, line ends and page breaks need the same filler on
    // both sides: no text, no face, size 0 and the regular style.
    bool operator==(const Op&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Op& op) {
    // The kind is used as the index, so these names must stand in the order of the enumerators of
    // CanvasOp::Kind.
    static const char* const kinds[] = {"text", "move", "line", "page"};
    return out << kinds[static_cast<int>(op.kind)] << " '" << op.text.toStdString() << "' "
               << op.face.toStdString() << " " << op.size
               << (op.style == FontStyle::Bold ? " bold" : "") << " @" << op.x << "," << op.y;
}

// 300 dpi puts 1.875 dots in a layout unit, so halves occur and go away from zero; the
// offsets move everything 24 dots down and 13 to the left.
constexpr int kTop = 24;
constexpr int kLeft = -13;

int dots(int units) {
    // Adding 0.5 before floor sends halves up: 20 units are 37.5 dots and become 38, and 50 units
    // are 93.75 and become 94.
    return static_cast<int>(std::floor(units * 1.875 + 0.5));
}

Op text(const QString& text, const QString& face, int size, FontStyle style, int x, int y) {
    // Rounding comes before the offset. The title at 500, 20 gives 938 and 38 dots, and is
    // expected at 925, 62.
    return {CanvasOp::Kind::Text, text, face, size, style, dots(x) + kLeft, dots(y) + kTop};
}

// A rule is a move to its start and a line to its end.
std::vector<Op> rule(int fromX, int toX, int y) {
    return {{CanvasOp::Kind::MoveTo, {}, {}, 0, R, dots(fromX) + kLeft, dots(y) + kTop},
            {CanvasOp::Kind::LineTo, {}, {}, 0, R, dots(toX) + kLeft, dots(y) + kTop}};
}

// Texts and rules in drawing order, then the page break.
std::vector<Op> sequence(std::initializer_list<std::vector<Op>> parts) {
    std::vector<Op> ops;
    for (const std::vector<Op>& part : parts) {
        ops.insert(ops.end(), part.begin(), part.end());
    }
    // The page break has no place on the paper, so its position is 0, 0 without the offsets.
    ops.push_back({CanvasOp::Kind::NewPage, {}, {}, 0, R, 0, 0});
    return ops;
}

SlipFields fields(const QString& paperKind) {
    SlipFields f;
    f.paperKind = paperKindOfText(paperKind);
    f.frame = {{300, 300}, QString::number(kTop), QString::number(kLeft)};
    f.destination = {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"ビル3F"_s, u" 山田 太郎  "_s,
                     u"03-1111-2222"_s};
    f.sender = {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s, u"依頼主商店"_s,
                u"06-3333-4444"_s};
    // Switched off for envelopes; the A5 slips print the sender all the same.
    f.printSender = false;
    f.items = {u" 品1 "_s, u"\t品2"_s, u"　品3　"_s};
    f.deliveryNote = {u"2026/12/15"_s, u"41"_s, u"3"_s, u"1500"_s, u"4500"_s, u"500"_s, u"5000"_s};
    f.receipt = {u"2026/12/16"_s, u"12"_s, u"1234567"_s, u"  お品代として "_s};
    f.numberFormat = {u"."_s, u","_s};
    return f;
}

// Keeps the font left on the canvas beside the operations, since a slip changes it while drawing
// and the tests check what remains.
struct Drawn {
    std::vector<Op> ops;
    CanvasFont fontAfter;
};

Drawn draw(const SlipFields& f) {
    RecordingCanvas canvas;
    SLIP_A53L_Prn(f, canvas);
    Drawn drawn{{}, canvas.Font()};
    for (const CanvasOp& op : canvas.ops) {
        if (op.kind == CanvasOp::Kind::Text) {
            EXPECT_EQ(op.font.Color, QColor(Qt::black)) << op.text.toStdString();
            EXPECT_EQ(op.brush, QColor(Qt::white)) << op.text.toStdString();
            drawn.ops.push_back({op.kind, op.text, op.font.Name, op.font.Size, op.font.Style,
                                 op.at.x(), op.at.y()});
        } else {
            drawn.ops.push_back({op.kind, {}, {}, 0, R, op.at.x(), op.at.y()});
        }
    }
    return drawn;
}

const std::vector<Op>& expectedDeliveryNote() {
    // Built once, on the first call, and then shared by the tests that need the list or just its
    // length. The parts stand in drawing order, so a rule between two texts has to stay between
    // them. Quantities and amounts are padded on the left to 11 characters: "3" gets ten blanks
    // and "4,500" gets six.
    static const std::vector<Op> ops = sequence({
        {text(u"納品書　兼　請求書"_s, M, 12, R, 500, 20)},
        {text(u" 山田 太郎   様"_s, M, 12, B, 40, 50)},
        rule(40, 466, 106),
        {text(u"依頼主商店"_s, M, 9, B, 777, 50), text(u"大阪府大阪市北区"_s, M, 9, B, 777, 80),
         text(u"梅田ビル"_s, M, 9, B, 777, 110), text(u"06-3333-4444"_s, M, 9, B, 777, 140),
         text(u"発 行 日"_s, M, 9, B, 500, 130), text(u"伝票番号"_s, M, 9, B, 500, 174),
         text(u"2026/12/15"_s, L, 9, R, 610, 130), text(u"41"_s, L, 9, R, 610, 174)},
        rule(30, 1266, 210),
        {text(u"商品名"_s, M, 10, R, 30, 214), text(u"数 量"_s, M, 10, R, 760, 214),
         text(u"単 価"_s, M, 10, R, 930, 214), text(u"金 額"_s, M, 10, R, 1170, 214),
         text(u"送 料"_s, M, 10, R, 930, 306)},
        rule(930, 1260, 336),
        {text(u"合 計"_s, M, 10, R, 930, 360)},
        rule(930, 1260, 390),
        rule(30, 1266, 240),
        {text(u"品1"_s, M, 12, R, 30, 246), text(u"品2"_s, M, 12, R, 30, 276),
         text(u"　品3　"_s, M, 12, R, 30, 306), text(u"          3"_s, L, 9, R, 730, 246),
         text(u"      1,500"_s, L, 9, R, 890, 246), text(u"      4,500"_s, L, 9, R, 1130, 246),
         text(u"        500"_s, L, 9, R, 1130, 306), text(u"      5,000-"_s, L, 9, R, 1130, 360),
         text(u"備考欄"_s, M, 9, R, 40, 530)},
        rule(30, 1266, 500),
        rule(30, 1266, 730),
    });
    return ops;
}

const std::vector<Op>& expectedReceipt() {
    // Unlike the delivery note, the receipt draws its sender low on the page, from 590 down, and
    // prints the amount without padding between the yen mark and a dash.
    static const std::vector<Op> ops = sequence({
        {text(u"領　収　証"_s, M, 18, R, 500, 60), text(u" 山田 太郎   様"_s, M, 14, B, 40, 110)},
        rule(40, 466, 146),
        {text(u"依頼主商店"_s, M, 12, B, 777, 590), text(u"大阪府大阪市北区"_s, M, 12, B, 777, 620),
         text(u"梅田ビル"_s, M, 12, B, 777, 650), text(u"06-3333-4444"_s, M, 12, B, 777, 680),
         text(u"領収日"_s, M, 12, B, 480, 410),
         text(u"上記正に領収いたしました"_s, M, 12, B, 480, 460),
         text(u"金額"_s, M, 8, B, 400, 310), text(u"No 12"_s, L, 9, R, 1110, 70),
         text(u"2026/12/16"_s, L, 9, R, 590, 410), text(u"¥1,234,567-"_s, T, 18, R, 500, 320)},
        rule(400, 700, 370),
        {text(u"但　お品代として"_s, M, 11, R, 410, 520)},
        rule(400, 900, 550),
        rule(30, 1266, 250),
        rule(30, 1266, 730),
    });
    return ops;
}

TEST(DeliveryNote, DrawsItsTableInOrderThenAnEmptySecondPage) {
    const Drawn drawn = draw(fields(kDeliveryNote));
    EXPECT_EQ(drawn.ops, expectedDeliveryNote());
    // The last text drawn is the remarks caption in ＭＳ Ｐ明朝 at size 9, so this font is set after it
    // and is not left over from the table.
    EXPECT_EQ(drawn.fontAfter, (CanvasFont{L, 11, Qt::black, R}));
}

TEST(Receipt, DrawsItsTableInOrderThenAnEmptySecondPage) {
    const Drawn drawn = draw(fields(kReceipt));
    EXPECT_EQ(drawn.ops, expectedReceipt());
    EXPECT_EQ(drawn.fontAfter, (CanvasFont{L, 11, Qt::black, R}));
}

TEST(A5Slips, OtherPaperKindsDrawNothingAndBreakNoPage) {
    for (const QString& kind :
         {u""_s, paperKindTexts().at(0), paperKindTexts().at(5), u"納品書A5(横) "_s, u"領収証"_s}) {
        RecordingCanvas canvas;
        SLIP_A53L_Prn(fields(kind), canvas);
        EXPECT_TRUE(canvas.ops.empty()) << kind.toStdString();
        EXPECT_EQ(canvas.Font(), (CanvasFont{M, 11, Qt::black, R})) << kind.toStdString();
    }
}

TEST(A5Slips, ABoldStyleLeftOnTheCanvasIsSetBackForRegularRows) {
    RecordingCanvas canvas;
    canvas.Font().Style = B;
    SLIP_A53L_Prn(fields(kReceipt), canvas);
    EXPECT_EQ(canvas.texts().front().font.Style, R);
}

// With every entry empty the captions, rules and title stay, the fields print as their
// literals alone, and the amounts as 0.
TEST(A5Slips, EmptyEntriesLeaveTheirPlacesBlankAndAmountsZero) {
    SlipFields empty;
    empty.frame = fields(kReceipt).frame;
    const auto textsOf = [](const Drawn& drawn) {
        QStringList texts;
        for (const Op& op : drawn.ops) {
            if (op.kind == CanvasOp::Kind::Text) {
                texts.append(op.text);
            }
        }
        return texts;
    };

    empty.paperKind = paperKindOfText(kDeliveryNote);
    const Drawn note = draw(empty);
    ASSERT_EQ(note.ops.size(), expectedDeliveryNote().size());
    const QString zero = u"          0"_s;
    EXPECT_EQ(textsOf(note), (QStringList{u"納品書　兼　請求書"_s,
                                          u" 様"_s,
                                          {},
                                          {},
                                          {},
                                          {},
                                          u"発 行 日"_s,
                                          u"伝票番号"_s,
                                          {},
                                          {},
                                          u"商品名"_s,
                                          u"数 量"_s,
                                          u"単 価"_s,
                                          u"金 額"_s,
                                          u"送 料"_s,
                                          u"合 計"_s,
                                          {},
                                          {},
                                          {},
                                          zero,
                                          zero,
                                          zero,
                                          zero,
                                          zero + u"-"_s,
                                          u"備考欄"_s}));

    empty.paperKind = paperKindOfText(kReceipt);
    const Drawn receipt = draw(empty);
    ASSERT_EQ(receipt.ops.size(), expectedReceipt().size());
    EXPECT_EQ(textsOf(receipt), (QStringList{u"領　収　証"_s,
                                             u" 様"_s,
                                             {},
                                             {},
                                             {},
                                             {},
                                             u"領収日"_s,
                                             u"上記正に領収いたしました"_s,
                                             u"金額"_s,
                                             u"No "_s,
                                             {},
                                             u"¥0-"_s,
                                             u"但　"_s}));
}

// The text drawn at a layout position of the slip.
QString drawnAt(const SlipFields& f, int x, int y) {
    RecordingCanvas canvas;
    SLIP_A53L_Prn(f, canvas);
    for (const CanvasOp& op : canvas.texts()) {
        if (op.at == QPoint(dots(x) + kLeft, dots(y) + kTop)) {
            return op.text;
        }
    }
    ADD_FAILURE() << "nothing drawn at " << x << "," << y;
    return {};
}

TEST(DeliveryNote, NumbersPrintInTheAmountFormatAndTheTotalWithADash) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both print as 2. An empty entry and a lone
    // minus count as 0. The padding is a minimum width: 1,000,000,000 has 13 characters and prints
    // whole.
    const struct {
        QString value;
        QString printed;
    } cases[] = {
        {u"1.5"_s, u"          2"_s},     {u"2.5"_s, u"          2"_s},
        {u"1234567"_s, u"  1,234,567"_s}, {u""_s, u"          0"_s},
        {u"-"_s, u"          0"_s},       {u"1000000000"_s, u"1,000,000,000"_s},
    };
    for (const auto& c : cases) {
        SlipFields f = fields(kDeliveryNote);
        // One value goes into all five number fields, which shows that they share one format. The
        // positions read below are quantity, unit price, amount and shipping, and then the total
        // with its dash.
        f.deliveryNote.quantity = f.deliveryNote.unitPrice = f.deliveryNote.amount =
            f.deliveryNote.shipping = f.deliveryNote.total = c.value;
        for (const auto& [x, y] : {std::pair{730, 246}, {890, 246}, {1130, 246}, {1130, 306}}) {
            EXPECT_EQ(drawnAt(f, x, y), c.printed) << c.value.toStdString() << " @" << x;
        }
        EXPECT_EQ(drawnAt(f, 1130, 360), c.printed + u"-"_s) << c.value.toStdString();
    }

    const struct {
        QString total;
        QString printed;
    } totals[] = {
        {u"12345"_s, u"     12,345-"_s},
        {u"-12345"_s, u"    -12,345-"_s},
        {u"1000000000"_s, u"1,000,000,000-"_s},
    };
    for (const auto& c : totals) {
        SlipFields f = fields(kDeliveryNote);
        f.deliveryNote.total = c.total;
        EXPECT_EQ(drawnAt(f, 1130, 360), c.printed) << c.total.toStdString();
    }
}

TEST(DeliveryNote, SlipNumberIsItsValueTextUnchanged) {
    SlipFields f = fields(kDeliveryNote);
    // The slip number gets no grouping and no padding, although the same digits in an amount field
    // would print as 1,234,567.
    f.deliveryNote.slipNumber = u"1234567"_s;
    EXPECT_EQ(drawnAt(f, 610, 174), u"1234567"_s);
}

// The yen mark is U+00A5: the backslash that stands for it in code page 932 prints as a
// backslash in the fonts the slips use.
TEST(Receipt, AmountIsFramedByYenMarkAndDashWithoutItsBlanks) {
    // The amount follows the rounding of the delivery note, so 0.5 gives 0 and 1.5 gives 2. Text
    // that is no number counts as 0, and the sign of a negative amount stands after the yen mark.
    const struct {
        QString value;
        QString printed;
    } cases[] = {
        {u"1234567"_s, u"¥1,234,567-"_s},
        {u"0"_s, u"¥0-"_s},
        {u"0.5"_s, u"¥0-"_s},
        {u"1.5"_s, u"¥2-"_s},
        {u""_s, u"¥0-"_s},
        {u"-"_s, u"¥0-"_s},
        {u"abc"_s, u"¥0-"_s},
        {u"-500"_s, u"¥-500-"_s},
        {u"1000000000"_s, u"¥1,000,000,000-"_s},
    };
    for (const auto& c : cases) {
        SlipFields f = fields(kReceipt);
        f.receipt.amount = c.value;
        EXPECT_EQ(drawnAt(f, 500, 320), c.printed) << c.value.toStdString();
    }
}

TEST(Receipt, NumberAndProvisoCarryTheirLiterals) {
    // The number is kept as text, so 007 does not lose its zeros. The proviso loses blanks, tabs
    // and line ends at both ends, but its own full-width blank stays beside the one that belongs
    // to the literal.
    const struct {
        QString number;
        QString proviso;
        QString printedNumber;
        QString printedProviso;
    } cases[] = {
        {u"12"_s, u""_s, u"No 12"_s, u"但　"_s},
        {u""_s, u" \t お品代 \r\n"_s, u"No "_s, u"但　お品代"_s},
        {u"007"_s, u"　お品代"_s, u"No 007"_s, u"但　　お品代"_s},  // a full-width blank stays
    };
    for (const auto& c : cases) {
        SlipFields f = fields(kReceipt);
        f.receipt.number = c.number;
        f.receipt.proviso = c.proviso;
        EXPECT_EQ(drawnAt(f, 1110, 70), c.printedNumber);
        EXPECT_EQ(drawnAt(f, 410, 520), c.printedProviso);
    }
}

TEST(A5Slips, SenderBlockIsPrintedWhateverTheSenderSwitchSays) {
    for (const QString& kind : {kDeliveryNote, kReceipt}) {
        SlipFields f = fields(kind);
        f.printSender = true;
        // The page drawn with the switch on is the measure for the one with it off. Comparing
        // whole pages also catches a sender block that moves or changes its font.
        const Drawn on = draw(f);
        f.printSender = false;
        EXPECT_EQ(draw(f).ops, on.ops) << kind.toStdString();
    }
}

// The name as typed gets " 様", unless it already ends with an honorific; 様方 (care of) is none.
TEST(A5Slips, ANameWithItsHonorificGetsNoSecondOne) {
    const struct {
        QString name;
        QString printed;
    } cases[] = {
        {u"田中 健太 様"_s, u"田中 健太 様"_s},
        {u" 田中 健太様　 "_s, u" 田中 健太様　 "_s},
        {u"田中 さま"_s, u"田中 さま"_s},
        {u"総務部長殿"_s, u"総務部長殿"_s},
        {u"株式会社サンプル 御中"_s, u"株式会社サンプル 御中"_s},
        {u"佐藤様方 田中 健太"_s, u"佐藤様方 田中 健太 様"_s},
        {u"田中様方"_s, u"田中様方 様"_s},
        {u" 田中 健太 "_s, u" 田中 健太  様"_s},
    };
    for (const auto& c : cases) {
        SlipFields f = fields(kDeliveryNote);
        f.destination.name = c.name;
        EXPECT_EQ(drawnAt(f, 40, 50), c.printed) << c.name.toStdString();
        f.paperKind = paperKindOfText(kReceipt);
        EXPECT_EQ(drawnAt(f, 40, 110), c.printed) << c.name.toStdString();
    }
}

TEST(A5Slips, EachDocumentPrintsItsOwnDate) {
    SlipFields f = fields(kDeliveryNote);
    f.deliveryNote.issueDate = u"2027/01/02"_s;
    f.receipt.issueDate = u"2027/03/04"_s;
    EXPECT_EQ(drawnAt(f, 610, 130), u"2027/01/02"_s);
    f.paperKind = paperKindOfText(kReceipt);
    EXPECT_EQ(drawnAt(f, 590, 410), u"2027/03/04"_s);
}

}  // namespace

#include "print/a5_layouts.h"

#include <algorithm>
#include <limits>

#include "print/fitted_text.h"
#include "text/amount_text.h"
#include "text/honorific.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum A5Text;
using enum LayoutFace;
constexpr FontStyle R = FontStyle::Regular;
constexpr FontStyle B = FontStyle::Bold;

// The yen sign the slips print. The code page 932 byte 0x5C, which Japanese fonts draw as the
// yen sign, is the backslash in Unicode and prints as one.
constexpr QChar kYenSign(u'\u00A5');

// Leaves the caption empty, since a5RowText reads it for Caption rows only. The values fill
// A5TextRow by position, and size, x and y are all int, so swapping two of them still compiles.
A5TextRow field(A5Text text, LayoutFace face, int size, FontStyle style, int x, int y) {
    return {text, {}, face, size, style, x, y};
}

A5TextRow caption(const QString& text, LayoutFace face, int size, FontStyle style, int x, int y) {
    return {Caption, text, face, size, style, x, y};
}

A5LineRow rule(int fromX, int toX, int y) {
    return {fromX, toX, y};
}

A5Layout deliveryNote() {
    return {PaperKind::DeliveryNote,
            {caption(u"納品書　兼　請求書"_s, Mincho, 12, R, 500, 20),
             field(DestinationName, Mincho, 12, B, 40, 50),
             rule(40, 466, 106),
             field(SenderName, Mincho, 9, B, 777, 50),
             field(SenderAddress1, Mincho, 9, B, 777, 80),
             field(SenderAddress2, Mincho, 9, B, 777, 110),
             field(SenderTelephone, Mincho, 9, B, 777, 140),
             caption(u"発 行 日"_s, Mincho, 9, B, 500, 130),
             caption(u"伝票番号"_s, Mincho, 9, B, 500, 174),
             field(DeliveryNoteDate, Lucida, 9, R, 610, 130),
             field(SlipNumber, Lucida, 9, R, 610, 174),
             rule(30, 1266, 210),
             caption(u"商品名"_s, Mincho, 10, R, 30, 214),
             caption(u"数 量"_s, Mincho, 10, R, 760, 214),
             caption(u"単 価"_s, Mincho, 10, R, 930, 214),
             caption(u"金 額"_s, Mincho, 10, R, 1170, 214),
             caption(u"送 料"_s, Mincho, 10, R, 930, 306),
             rule(930, 1260, 336),
             caption(u"合 計"_s, Mincho, 10, R, 930, 360),
             rule(930, 1260, 390),
             rule(30, 1266, 240),
             field(Item1, Mincho, 12, R, 30, 246),
             field(Item2, Mincho, 12, R, 30, 276),
             field(Item3, Mincho, 12, R, 30, 306),
             field(Quantity, Lucida, 9, R, 730, 246),
             field(UnitPrice, Lucida, 9, R, 890, 246),
             field(ItemAmount, Lucida, 9, R, 1130, 246),
             field(Shipping, Lucida, 9, R, 1130, 306),
             field(Total, Lucida, 9, R, 1130, 360),
             caption(u"備考欄"_s, Mincho, 9, R, 40, 530),
             rule(30, 1266, 500),
             rule(30, 1266, 730)}};
}

A5Layout receipt() {
    return {
        PaperKind::Receipt,
        {caption(u"領　収　証"_s, Mincho, 18, R, 500, 60),
         field(DestinationName, Mincho, 14, B, 40, 110), rule(40, 466, 146),
         field(SenderName, Mincho, 12, B, 777, 590), field(SenderAddress1, Mincho, 12, B, 777, 620),
         field(SenderAddress2, Mincho, 12, B, 777, 650),
         field(SenderTelephone, Mincho, 12, B, 777, 680),
         caption(u"領収日"_s, Mincho, 12, B, 480, 410),
         caption(u"上記正に領収いたしました"_s, Mincho, 12, B, 480, 460),
         caption(u"金額"_s, Mincho, 8, B, 400, 310), field(ReceiptNumber, Lucida, 9, R, 1110, 70),
         field(ReceiptDate, Lucida, 9, R, 590, 410), field(ReceiptAmount, Tahoma, 18, R, 500, 320),
         rule(400, 700, 370), field(Proviso, Mincho, 11, R, 410, 520), rule(400, 900, 550),
         rule(30, 1266, 250), rule(30, 1266, 730)}};
}

// Sets all three properties because the canvas keeps its font between rows: a regular row after a
// bold one would otherwise print bold.
void setFont(PageCanvas& canvas, LayoutFace face, int size, FontStyle style) {
    canvas.Font().Name = faceName(face);
    canvas.Font().Size = size;
    canvas.Font().Style = style;
}

}  // namespace

QString a5RowText(const A5TextRow& row, const SlipFields& fields) {
    const DeliveryNoteValues& note = fields.deliveryNote;
    const NumberFormat& format = fields.numberFormat;
    switch (row.text) {
        case Caption:
            return row.caption;
        case DestinationName:
            // A name typed with its honorific does not get a second one.
            return endsWithHonorific(fields.destination.name) ? fields.destination.name
                                                              : fields.destination.name + u" 様"_s;
        case SenderName:
            return fields.sender.name;
        case SenderAddress1:
            return fields.sender.add1;
        case SenderAddress2:
            return fields.sender.add2;
        case SenderTelephone:
            return fields.sender.tel;
        case DeliveryNoteDate:
            return note.issueDate;
        case SlipNumber:
            return note.slipNumber;
        case Item1:
            return trimSpaceAndControls(fields.items[0]).toString();
        case Item2:
            return trimSpaceAndControls(fields.items[1]).toString();
        case Item3:
            return trimSpaceAndControls(fields.items[2]).toString();
        case Quantity:
            return note.amountOnly ? QString() : slipAmountText(note.quantity, format);
        case UnitPrice:
            return note.amountOnly ? QString() : slipAmountText(note.unitPrice, format);
        case ItemAmount:
            return slipAmountText(note.amount, format);
        case Shipping:
            return slipAmountText(note.shipping, format);
        case Total:
            return slipAmountText(note.total, format) + u"-"_s;
        case ReceiptNumber:
            return u"No "_s + fields.receipt.number;
        case ReceiptAmount:
            return kYenSign +
                   trimSpaceAndControls(slipAmountText(fields.receipt.amount, format)).toString() +
                   u"-"_s;
        case Proviso:
            return u"但　"_s + trimSpaceAndControls(fields.receipt.proviso).toString();
        case ReceiptDate:
            return fields.receipt.issueDate;
    }
    return {};
}

namespace {

bool isSenderText(A5Text text) {
    return text == SenderName || text == SenderAddress1 || text == SenderAddress2 ||
           text == SenderTelephone;
}

// The left edge in dots of the sender block's leftmost text; none is far right.
int senderColumn(const std::vector<A5Row>& rows, const PageFrame& frame) {
    int column = std::numeric_limits<int>::max();
    for (const A5Row& row : rows) {
        if (const auto* text = std::get_if<A5TextRow>(&row); text && isSenderText(text->text)) {
            column = std::min(column, frame.toDots(text->x, text->y).x());
        }
    }
    return column;
}

}  // namespace

// Built on the first call and kept until the program ends, which lets findA5Layout hand out plain
// pointers into it.
const std::vector<A5Layout>& a5Layouts() {
    static const std::vector<A5Layout> layouts{deliveryNote(), receipt()};
    return layouts;
}

const A5Layout* findA5Layout(std::optional<PaperKind> paperKind) {
    for (const A5Layout& layout : a5Layouts()) {
        if (layout.paperKind == paperKind) {
            return &layout;
        }
    }
    return nullptr;
}

// Parsing keeps four decimals, then the whole number is rounded with ties to even: with "." as
// decimal point, "1234.5" is held as 12345000 and prints as 1234, while "1235.5" prints as 1236.
// The text must not carry group separators yet, as "1,234" would then read as 0.
QString slipAmountText(const QString& valueText, const NumberFormat& format) {
    return formatWholeAmount(TextToAmount(valueText, format.decimalPoint), format.groupSeparator,
                             kSlipAmountWidth);
}

QStringList drawA5Rows(const std::vector<A5Row>& rows, const SlipFields& fields,
                       const PageFrame& frame, PageCanvas& canvas) {
    const int nameEnd = std::min(senderColumn(rows, frame),
                                 canvas.PageRight().value_or(std::numeric_limits<int>::max()));
    QStringList overruns;
    for (const A5Row& row : rows) {
        if (const auto* text = std::get_if<A5TextRow>(&row)) {
            setFont(canvas, text->face, text->size, text->style);
            const QPoint at = frame.toDots(text->x, text->y);
            if (text->text != DestinationName) {
                canvas.TextOut(at.x(), at.y(), a5RowText(*text, fields));
            } else if (!drawTextEndingBy(canvas, at.x(), at.y(), a5RowText(*text, fields),
                                         nameEnd)) {
                overruns.append(u"おなまえ"_s);
            }
        } else {
            const auto& line = std::get<A5LineRow>(row);
            const QPoint from = frame.toDots(line.fromX, line.y);
            const QPoint to = frame.toDots(line.toX, line.y);
            canvas.MoveTo(from.x(), from.y());
            canvas.LineTo(to.x(), to.y());
        }
    }
    return overruns;
}

void endA5Slip(PageCanvas& canvas) {
    // The slip leaves the page font at Lucida 11 regular, set at 12 first.
    setFont(canvas, Lucida, 12, FontStyle::Regular);
    canvas.Font().Size = 11;
    canvas.Newpage();
}

QStringList drawA5Slip(const A5Layout& layout, const SlipFields& fields, const PageFrame& frame,
                       PageCanvas& canvas) {
    const QStringList overruns = drawA5Rows(layout.rows, fields, frame, canvas);
    endA5Slip(canvas);
    return overruns;
}

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "print/page_canvas.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"
#include "print/slip_fields.h"

/// What a text row of the delivery note or the receipt prints.
enum class A5Text {
    Caption,          ///< the row's own fixed text
    DestinationName,  ///< the name as typed (not trimmed), then " 様" unless it has an honorific
    SenderName,       ///< the sender rows print as typed, whatever the sender switch says
    SenderAddress1,
    SenderAddress2,
    SenderTelephone,
    DeliveryNoteDate,  ///< the delivery note's issue date
    SlipNumber,        ///< the delivery note's number, as its value text
    Item1,             ///< item lines are trimmed
    Item2,
    Item3,
    Quantity,  ///< the numbers are in the amount format
    UnitPrice,
    ItemAmount,
    Shipping,
    Total,          ///< in the amount format, then "-"
    ReceiptNumber,  ///< "No " and the value text
    ReceiptAmount,  ///< "¥" (U+00A5), the amount format without its blanks, "-"
    Proviso,        ///< "但　" and the trimmed note
    ReceiptDate,    ///< the receipt's date
};

/// A text of an A5 slip: face, size in points, style and the top-left corner in layout units.
struct A5TextRow {
    A5Text text;
    QString caption;  ///< only for A5Text::Caption
    LayoutFace face;
    int size;
    FontStyle style;
    int x;
    int y;
};

/// A horizontal rule of an A5 slip, from fromX to toX at y, in layout units.
struct A5LineRow {
    int fromX;
    int toX;
    int y;
};

using A5Row = std::variant<A5TextRow, A5LineRow>;

/// The fixed layout of the delivery note or the receipt. Rows are drawn in order: every text
/// fills its cell opaquely and rules drawn later cross it.
struct A5Layout {
    PaperKind paperKind;
    std::vector<A5Row> rows;
};

/// The delivery note, then the receipt: the order their paper kinds are compared in.
const std::vector<A5Layout>& a5Layouts();

/// The layout of paperKind; null for no paper kind and for a kind of the other routine.
const A5Layout* findA5Layout(std::optional<PaperKind> paperKind);

/// A value text as the slips print an amount: read as a number (0 when it is none) and written
/// in the amount format with the user's separators.
QString slipAmountText(const QString& valueText, const NumberFormat& format);

/// Draws rows in order on the current page, a text row with the text a5RowText gives it; the
/// addressee's name is condensed to end before the sender block's column, and the returned
/// captions name the texts that would not fit even so.
QStringList drawA5Rows(const std::vector<A5Row>& rows, const SlipFields& fields,
                       const PageFrame& frame, PageCanvas& canvas);

/// The text a row prints for these fields.
QString a5RowText(const A5TextRow& row, const SlipFields& fields);

/// Ends an A5 slip as its layouts do: Lucida 12 regular, then 11, and a page break.
void endA5Slip(PageCanvas& canvas);

/// Draws the rows of layout in order, then ends the page: Lucida 12 regular, then 11, and a page
/// break, so the job holds an empty second page. The addressee's name is condensed to end
/// before the sender block's column (and the page's right edge) as drawTextEndingBy does.
/// Returns the names of the texts that pass their end even so; empty when every text fits.
QStringList drawA5Slip(const A5Layout& layout, const SlipFields& fields, const PageFrame& frame,
                       PageCanvas& canvas);

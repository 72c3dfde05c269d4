#include "print/invoice_layouts.h"

#include "print/a5_layouts.h"
#include "print/page_canvas.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"
#include "print/revenue_stamp.h"
#include "text/amount_text.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum LayoutFace;
constexpr FontStyle R = FontStyle::Regular;
constexpr FontStyle B = FontStyle::Bold;

constexpr int kFirstItemY = 246;
constexpr int kItemPitch = 26;
// The lowest y of the plain note's header rows; everything below is the invoice's own.
constexpr int kHeaderBottom = 214;
constexpr int kShortRuleX = 930;

const QString kDateCaption = u"発 行 日"_s;

A5TextRow text(const QString& caption, LayoutFace face, int size, FontStyle style, int x, int y) {
    return {A5Text::Caption, caption, face, size, style, x, y};
}

QString amountText(Amount amount, const NumberFormat& format) {
    return formatWholeAmount(amount, format.groupSeparator, kSlipAmountWidth);
}

QString yenText(Amount amount, const NumberFormat& format) {
    return u'\u00A5' + trimSpaceAndControls(amountText(amount, format)).toString();
}

// The title, addressee, sender block, date, number, column captions and long rules of the
// plain note, where that note has them; its date is captioned as the transaction date.
std::vector<A5Row> noteHeader() {
    std::vector<A5Row> rows;
    for (const A5Row& row : findA5Layout(PaperKind::DeliveryNote)->rows) {
        if (const auto* line = std::get_if<A5LineRow>(&row)) {
            if (line->fromX != kShortRuleX) {
                rows.push_back(row);
            }
            continue;
        }
        A5TextRow textRow = std::get<A5TextRow>(row);
        if (textRow.y > kHeaderBottom) {
            continue;
        }
        if (textRow.text == A5Text::Caption && textRow.caption == kDateCaption) {
            textRow.caption = u"取引年月日"_s;
        }
        rows.push_back(textRow);
    }
    return rows;
}

std::vector<A5Row> itemRows(const std::vector<InvoiceItem>& items, std::size_t first,
                            const NumberFormat& format) {
    std::vector<A5Row> rows;
    for (std::size_t k = first; k < items.size() && k < first + kInvoiceRowsPerSheet; ++k) {
        const InvoiceItem& item = items[k];
        const int y = kFirstItemY + kItemPitch * static_cast<int>(k - first);
        rows.push_back(text(trimSpaceAndControls(item.name).toString(), Mincho, 10, R, 30, y));
        // The mark stands past the longest name a line takes (30 characters at 10 points end
        // at 697) and before the quantity's cell.
        if (item.reduced()) {
            rows.push_back(text(u"※"_s, Mincho, 10, R, 702, y));
        }
        rows.push_back(text(amountText(item.quantity, format), Lucida, 9, R, 730, y + 2));
        rows.push_back(text(amountText(item.unitPrice, format), Lucida, 9, R, 890, y + 2));
        rows.push_back(text(amountText(item.amount(), format), Lucida, 9, R, 1130, y + 2));
    }
    return rows;
}

QString rateLine(const RateTotal& rate, const NumberFormat& format) {
    return u"%1%対象 %2 (うち消費税 %3)"_s.arg(rate.ratePercent)
        .arg(yenText(rate.total, format), yenText(rate.tax, format));
}

std::vector<A5Row> noteTotals(const SlipFields& fields) {
    const NumberFormat& format = fields.numberFormat;
    const Amount shipping = amountOfValueText(fields.deliveryNote.shipping);
    const InvoiceTotals totals =
        invoiceTotals(fields.invoice.items, shipping, fields.invoice.rounding);
    std::vector<A5Row> rows{
        text(u"※は軽減税率対象"_s, Mincho, 9, R, 40, 508),
        text(u"送 料"_s, Mincho, 10, R, 930, 506),
        text(amountText(shipping, format), Lucida, 9, R, 1130, 508),
    };
    // The standard rate is always stated; the reduced one where an item has it.
    rows.push_back(text(rateLine(totals.standard, format), Mincho, 10, R, 700, 536));
    if (totals.reduced.used) {
        rows.push_back(text(rateLine(totals.reduced, format), Mincho, 10, R, 700, 566));
    }
    rows.push_back(A5LineRow{kShortRuleX, 1260, 596});
    rows.push_back(text(u"合 計"_s, Mincho, 10, R, 930, 606));
    rows.push_back(text(amountText(totals.total, format) + u"-"_s, Lucida, 9, R, 1130, 608));
    rows.push_back(A5LineRow{kShortRuleX, 1260, 636});
    return rows;
}

QString registrationText(const SlipFields& fields) {
    return u"登録番号 "_s + fields.invoice.registrationNumber;
}

void drawBox(const PageFrame& frame, PageCanvas& canvas, int left, int top, int right, int bottom) {
    const QPoint corners[] = {frame.toDots(left, top), frame.toDots(right, top),
                              frame.toDots(right, bottom), frame.toDots(left, bottom),
                              frame.toDots(left, top)};
    canvas.MoveTo(corners[0].x(), corners[0].y());
    for (int k = 1; k < 5; ++k) {
        canvas.LineTo(corners[k].x(), corners[k].y());
    }
}

}  // namespace

int invoiceSheetCount(std::size_t itemCount) {
    const std::size_t sheets = (itemCount + kInvoiceRowsPerSheet - 1) / kInvoiceRowsPerSheet;
    return sheets == 0 ? 1 : static_cast<int>(sheets);
}

QStringList drawInvoiceNote(const SlipFields& fields, const PageFrame& frame, PageCanvas& canvas) {
    QStringList overruns;
    const std::vector<A5Row> header = noteHeader();
    const int sheets = invoiceSheetCount(fields.invoice.items.size());
    for (int sheet = 0; sheet < sheets; ++sheet) {
        std::vector<A5Row> rows = header;
        rows.push_back(text(registrationText(fields), Mincho, 9, B, 777, 170));
        if (sheets > 1) {
            rows.push_back(text(u"(%1/%2)"_s.arg(sheet + 1).arg(sheets), Lucida, 9, R, 750, 24));
        }
        const std::vector<A5Row> items = itemRows(
            fields.invoice.items, std::size_t(sheet) * kInvoiceRowsPerSheet, fields.numberFormat);
        rows.insert(rows.end(), items.begin(), items.end());
        if (sheet + 1 == sheets) {
            const std::vector<A5Row> totals = noteTotals(fields);
            rows.insert(rows.end(), totals.begin(), totals.end());
        } else {
            rows.push_back(text(u"次頁に続きます"_s, Mincho, 9, R, 930, 508));
        }
        for (const QString& overrun : drawA5Rows(rows, fields, frame, canvas)) {
            if (!overruns.contains(overrun)) {
                overruns.append(overrun);
            }
        }
        endA5Slip(canvas);
    }
    return overruns;
}

InvoiceTotals receiptInvoiceTotals(const SlipFields& fields) {
    const InvoiceValues& invoice = fields.invoice;
    const Amount shipping = amountOfValueText(fields.deliveryNote.shipping);
    const InvoiceTotals totals = invoiceTotals(invoice.items, shipping, invoice.rounding);
    if (totals.standard.used || totals.reduced.used) {
        return totals;
    }
    const InvoiceItem whole{
        {}, {Amount::kOne}, amountOfValueText(fields.receipt.amount), kStandardRate};
    return invoiceTotals({whole}, {}, invoice.rounding);
}

QStringList drawInvoiceReceipt(const SlipFields& fields, const PageFrame& frame,
                               PageCanvas& canvas) {
    const NumberFormat& format = fields.numberFormat;
    const InvoiceTotals totals = receiptInvoiceTotals(fields);
    SlipFields stated = fields;
    stated.receipt.amount = valueTextOf(totals.total);

    std::vector<A5Row> rows = findA5Layout(PaperKind::Receipt)->rows;
    rows.push_back(text(registrationText(fields), Mincho, 10, B, 777, 560));
    int y = 290;
    QStringList taxes;
    for (const RateTotal* rate : {&totals.standard, &totals.reduced}) {
        if (!rate->used) {
            continue;
        }
        rows.push_back(
            text(u"%1%対象 %2"_s.arg(rate->ratePercent).arg(yenText(rate->total, format)), Mincho,
                 10, R, 800, y));
        y += 26;
        taxes.append(u"%1% %2"_s.arg(rate->ratePercent).arg(yenText(rate->tax, format)));
    }
    rows.push_back(text(u"うち消費税等 "_s + taxes.join(u", "_s), Mincho, 10, R, 800, y));
    const QStringList overruns = drawA5Rows(rows, stated, frame, canvas);

    const Amount tax{totals.standard.tax.tenThousandths + totals.reduced.tax.tenThousandths};
    if (revenueStampYen(totals.total, tax) > 0) {
        drawBox(frame, canvas, 1090, 100, 1250, 240);
        drawA5Rows({text(u"収入印紙"_s, Mincho, 9, R, 1125, 160)}, stated, frame, canvas);
    }
    endA5Slip(canvas);
    return overruns;
}

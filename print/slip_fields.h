#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "print/invoice_tax.h"
#include "print/paper_kind.h"
#include "print/printer_dpi.h"
#include "text/destination.h"

/// What the page frame is made of: the printer's resolution and the registered offsets.
struct FrameSettings {
    /// The effective resolution: the printer's, divided by its scaling (effectiveResolution).
    PrinterDpi resolution;
    /// The registered top and left print offsets in printer dots, as registered; empty counts
    /// as 0.
    QString marginTop;
    QString marginLeft;
};

/// The delivery note's entries: its issue date in the user's short date format, and its numbers
/// as value texts of the numeric fields (an optional "-", digits, at most one ".", no separators).
struct DeliveryNoteValues {
    QString issueDate;
    QString slipNumber;
    QString quantity;
    QString unitPrice;
    QString amount;
    QString shipping;
    QString total;
    /// The note is of several items: its number row shows their amount alone, without a
    /// quantity or unit price that no one item has.
    bool amountOnly = false;
};

/// The receipt's entries: its date in the user's short date format, number and amount as value
/// texts, and the note of what was paid for.
struct ReceiptValues {
    QString issueDate;
    QString number;
    QString amount;
    QString proviso;
};

/// The qualified-invoice form of the delivery note and the receipt, the operator's choice: off,
/// the two slips print their own layouts and nothing here is read.
struct InvoiceValues {
    bool on = false;
    /// The issuer's registration number, "T" and 13 digits as registered.
    QString registrationNumber;
    /// One row per item; the shipping charge is the delivery note's and counts at 10 %.
    std::vector<InvoiceItem> items;
    TaxRounding rounding = TaxRounding::Down;
    /// The user's short date format (QDate::toString), in which an order's own date prints as
    /// the transaction date.
    QString dateFormat;
};

/// The user's number format, for reading and writing amounts.
struct NumberFormat {
    QString decimalPoint = QStringLiteral(".");
    QString groupSeparator = QStringLiteral(",");
};

/// What the slips print, taken from the main window when a print starts: the layouts read this
/// and never the widgets.
struct SlipFields {
    /// The chosen paper kind; none when no entry is chosen.
    std::optional<PaperKind> paperKind;
    FrameSettings frame;
    Destination destination;
    Destination sender;
    /// False when the sender block is switched off; only envelopes and postcards heed it.
    bool printSender = true;
    std::array<QString, 3> items;
    DeliveryNoteValues deliveryNote;
    ReceiptValues receipt;
    InvoiceValues invoice;
    NumberFormat numberFormat;
};

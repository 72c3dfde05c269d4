#pragma once

#include <QStringList>

#include "print/slip_fields.h"

class PageCanvas;
struct PageFrame;

/// The item rows one sheet of the invoice-form delivery note holds.
inline constexpr int kInvoiceRowsPerSheet = 9;

/// The sheets the invoice-form delivery note of these items takes: at least one.
int invoiceSheetCount(std::size_t itemCount);

/// Draws the delivery note of fields.paperKind as a qualified invoice: the plain note's title,
/// addressee, sender block, date and number with its rules, the registration number under the
/// sender, one row per item (※ on reduced-rate items), and on the last sheet the shipping, the
/// tax-inclusive total and tax of each rate and the total. Items beyond a sheet continue on the
/// next; every sheet ends with a page break, as the plain note does. Returns the texts that do
/// not fit, as drawA5Slip does.
QStringList drawInvoiceNote(const SlipFields& fields, const PageFrame& frame, PageCanvas& canvas);

/// Draws the receipt as a simplified qualified invoice: the plain receipt with the
/// registration number, the amount of each rate and the tax it contains, and a box for the
/// revenue stamp when the amount without its tax needs one; ends with a page break. Without
/// items the receipt's own amount counts at the standard rate.
QStringList drawInvoiceReceipt(const SlipFields& fields, const PageFrame& frame,
                               PageCanvas& canvas);

/// The totals the invoice-form receipt states for these fields.
InvoiceTotals receiptInvoiceTotals(const SlipFields& fields);

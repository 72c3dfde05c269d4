#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

#include "import/order.h"
#include "import/order_csv/column_mapping.h"

/// Something the operator should check about an order that was read: a restored leading zero,
/// items beyond the third, a value that could not be read.
struct OrderNote {
    /// The order's position in OrderFile::orders.
    int order = 0;
    int line = 0;
    QString text;
};

/// A row that gave no order, and why.
struct SkippedRow {
    int line = 0;
    QString reason;
};

/// The orders of one file and what happened while reading it. Lines are counted from 1 in the
/// file as it is, quoted line breaks included.
struct OrderFile {
    std::vector<Order> orders;
    /// The line on which each order starts.
    std::vector<int> orderLines;
    std::vector<OrderNote> notes;
    std::vector<SkippedRow> skipped;
    /// "CSV", "TSV" or "JSON Lines".
    QString format;
    /// The encoding found, as the operator knows it ("UTF-8", "Shift_JIS (CP932)", ...).
    QString encoding;
    /// The header row of a CSV or TSV file.
    QStringList headers;
    /// Items were read without a column for their tax rate: every one counts at 10 %.
    bool taxRatesAssumed = false;
};

/// Reads an order file: JSON Lines as rivo-transfer writes them when its first character is
/// "{", else a shop's CSV or TSV export (see readOrderCsv). fileName is only for the messages.
/// Throws OrderFileError when the file as a whole cannot be read: then none of its orders may
/// be printed.
OrderFile readOrderFile(QByteArrayView bytes, const QString& fileName,
                        const std::vector<ColumnMapping>& mappings);

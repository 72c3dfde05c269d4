#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "carrier/export_layout.h"
#include "import/order.h"
#include "text/destination.h"

/// What every row of an export shares: the sender, the day and the operator's codes.
struct ExportContext {
    Destination sender;
    QDate shipDate;
    /// B2's 送り状種類: 0 発払, 5 着払, 7 ネコポス, 8 宅急便コンパクト.
    QString slipType = QStringLiteral("0");
    QString billingCode;
    QString billingClass;
    QString fareNumber;
    /// Characters outside the carrier's set are replaced by their common stand-ins, each one
    /// told; without it such a row is left out.
    bool substitute = false;
};

/// An upload file and what the operator must know of it.
struct CarrierExport {
    /// The file in code page 932 with CR LF line ends; only the header row when no order could
    /// be written.
    QByteArray bytes;
    /// The orders written, by their index in the orders given.
    std::vector<qsizetype> written;
    /// One line per finding, "<label>: <what>": rows left out and why, replaced characters,
    /// shortened item names, time bands the carrier does not have.
    QStringList messages;
    /// How many orders were left out.
    qsizetype leftOut = 0;
};

/// Writes the orders in the layout, one row each. labels[i] names order i in the messages
/// ("3 行目"). Throws AppError, writing nothing, when the sender lacks what the layout requires
/// or does not fit it, since every row would carry that.
CarrierExport exportOrders(const ExportLayout& layout, std::span<const Order> orders,
                           std::span<const QString> labels, const ExportContext& context);

/// B2's code of a delivery time band as shops write it ("午前中", "14時～16時", "18:00-20:00",
/// "1921"): 0812, 1416, 1618, 1820 or 1921; empty for none or a band B2 does not have.
QString timeBandCode(QStringView text);

/// A date as shops write it (2027/01/05, 2027-1-5, 2027年1月5日, 20270105); invalid when none.
QDate orderDate(QStringView text);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "import/order_csv/column_plan.h"

/// A part of an order that a mapping assigns a column to. The key is its name in the file.
enum class MappedField {
    OrderNumber,  ///< "order"
    PostalCode,   ///< "zip": one column, or the two halves in order
    Address,      ///< "address": parts of the first address line, in order
    Address2,     ///< "address2": parts of the second address line, in order
    Name,         ///< "name": one full name, or family then given name
    Telephone,    ///< "tel": one column, or its parts in order
    Company,      ///< "company"
    Item,         ///< "item": item name columns, in order
    Quantity,     ///< "quantity"
    UnitPrice,    ///< "price"
    Amount,       ///< "amount": the order's amount, from its first row that has one
    Shipping,     ///< "shipping"
    Rate,         ///< "rate": each row's tax rate ("10", "8", "8%", "軽減")
};

/// Which column of an export fills which part of an order, for a file whose headers are not
/// recognised. Columns are named by their header text, exactly as in the file.
struct ColumnMapping {
    /// The header row the mapping was made for; empty when it applies to any file.
    QStringList headers;
    /// In the order they were given; a field given more than once takes its columns in order.
    std::vector<std::pair<MappedField, QString>> columns;

    bool operator==(const ColumnMapping&) const = default;
};

/// Reads a mapping file (UTF-8, a byte-order mark allowed, LF or CR LF):
///
///     # comment
///     [mapping]
///     headers=受注番号,宛名,"住所(市区町村,番地)",建物,電話
///     order=受注番号
///     name=宛名
///     address=住所(市区町村,番地)
///     address2=建物
///     tel=電話
///
/// "[mapping]" starts each mapping (it may be left out before the first); "headers" is the
/// header row as a CSV line; every other line is a key of MappedField, "=", and a header text.
/// Throws OrderFileError (Mapping) naming the file and line of an unknown key, a line without
/// "=", an empty value or a broken headers line, or when a mapping names no address or name.
std::vector<ColumnMapping> parseColumnMappings(QByteArrayView bytes, const QString& fileName);

/// The mappings in the file format above, as UTF-8 with LF line ends: what a mapping dialog
/// writes and parseColumnMappings reads back unchanged.
QByteArray formatColumnMappings(const std::vector<ColumnMapping>& mappings);

/// The mapping for a file with these headers: the first made for exactly these headers, else
/// the first made for any file; null when there is none.
const ColumnMapping* mappingFor(const std::vector<ColumnMapping>& mappings,
                                const QStringList& headers);

/// The plan a mapping gives for a file with these headers. Throws OrderFileError (Mapping,
/// with the headers) when it names a header the file does not have.
ColumnPlan planFromMapping(const ColumnMapping& mapping, const QStringList& headers,
                           const QString& fileName, int headerLine);

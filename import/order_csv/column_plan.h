#pragma once

#include <QStringList>
#include <vector>

/// The columns (by position in the row) that make up one destination block.
struct DestinationColumns {
    /// One postal code, or its two halves.
    std::vector<int> postalCode;
    /// The prefecture columns: a code (JP-13, 13) and a name, in their order.
    std::vector<int> prefecture;
    /// The parts of the first address line after the prefecture, joined as they are: city, town,
    /// line 1.
    std::vector<int> address1;
    /// The parts that belong on a second line: further address lines, the building.
    std::vector<int> address2;
    /// One full name, or family name then given name.
    std::vector<int> name;
    /// One telephone number, or its parts.
    std::vector<int> telephone;
    /// Whole numbers of which the first one given counts (電話番号, 携帯電話番号), where the
    /// telephone or its parts are not given.
    std::vector<int> telephoneChoices;
    /// The recipient's company, put in front of the name.
    std::vector<int> company;

    bool hasAddress() const { return !address1.empty() || !address2.empty(); }
    bool complete() const { return hasAddress() && !name.empty(); }
};

/// Which columns of a file fill which parts of an order. Column positions are -1 where the
/// file has no such column.
struct ColumnPlan {
    /// The destination blocks in the order they are tried on each row: the recipient's, then
    /// columns of nobody in particular, then the orderer's. A row takes the first block that is
    /// not empty in it.
    std::vector<DestinationColumns> destinations;
    /// Item name columns, in their order.
    std::vector<int> items;
    int orderNumber = -1;
    int quantity = -1;
    int unitPrice = -1;
    /// The amount of one row's items; the order's amount is the sum over its rows.
    int lineAmount = -1;
    /// The amount of the whole order's items; the first row that has it gives it.
    int subtotal = -1;
    int shipping = -1;
    /// Each row's tax rate ("10", "8%", "軽減"), or a flag marking reduced-rate rows.
    int taxRate = -1;
    int reducedRate = -1;
    int orderDate = -1;
    int deliveryDate = -1;
    int deliveryTime = -1;
};

/// The plan for a file from its header row, by the meaning of each header. Throws
/// OrderFileError (UnknownHeaders or MissingColumn, with the headers and firstRows) when no
/// block has both an address and a name column.
ColumnPlan planFromHeaders(const QStringList& headers, const QString& fileName, int headerLine,
                           const std::vector<QStringList>& firstRows);

#pragma once

#include <QString>
#include <vector>

#include "import/order_csv/file_text.h"
#include "import/order_file.h"

struct ColumnMapping;

/// Reads a shop's CSV or TSV export into orders.
///
/// The text comes from decodeOrderFile; records follow RFC 4180 with CR LF or LF line ends,
/// separated by commas or tabs. The first record is the header row: the columns are found by their
/// headers (recipient columns before those of nobody in particular, before the orderer's), or by
/// the mapping among mappings made for these headers, if there is one. Rows of one order number
/// whose recipient is the same or empty make one order, one item per row.
///
/// Throws OrderFileError when the quotes do not pair up, the text is no CSV, or the headers give
/// no address and name columns (with the headers, so a mapping can be made).
OrderFile readOrderCsv(const FileText& decoded, const QString& fileName,
                       const std::vector<ColumnMapping>& mappings);

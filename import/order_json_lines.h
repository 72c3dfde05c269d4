#pragma once

#include <QString>
#include <QStringView>

#include "import/order_file.h"

/// Reads orders from JSON Lines as rivo-transfer writes them: one object per line with the
/// destination texts "zip", "add1", "add2", "name" and "tel" (a line break in one becomes a blank).
/// A line whose "message" is not null (the transfer found no text), or whose address or name is
/// empty, gives no order and is skipped with its reason; blank lines are passed over. Throws
/// OrderFileError naming the line that is no JSON object.
OrderFile readOrderJsonLines(QStringView text, const QString& fileName);

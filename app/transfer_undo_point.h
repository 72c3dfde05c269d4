#pragma once

#include <QString>

#include "import/destination.h"

/// What a transfer changes in the window, as it was before the transfer.
struct TransferUndoPoint {
    Destination fields;
    QString warning;
    QString postalWarning;
    QString pasteBox;
    QString wrapBox;
};

#pragma once

#include <QByteArray>
#include <QString>

#include "postal/address_index.h"
#include "text/destination.h"

/// rivo-transfer --check-postal: the destination's postal code checked against its two address
/// lines: "ok", "mismatch", "unknown" (no such code) or "none" (no code, or no address).
QString postalCheckWord(const AddressIndex& index, const Destination& destination);

/// The JSON object line (ending in LF) with `"postal":"word"` added as its last field.
QByteArray withPostalField(QByteArray jsonLine, const QString& word);

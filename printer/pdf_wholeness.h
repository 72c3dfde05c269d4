#pragma once

#include <QByteArray>

/// Whether bytes are a whole PDF file as Qt's PDF engine writes one: it ends with its trailer,
/// whose cross-reference table is where the trailer says and names, for each object in use,
/// the place where that object begins. A file whose writing failed on the way is not.
bool isWholePdf(const QByteArray& bytes);

#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

/// The sheet of paperKind as the layouts draw on it: the paper's size and orientation, with no
/// border, so that the origin is the paper's top-left corner. The PDF printer makes its pages
/// so. Nothing for a text that names no paper kind.
std::optional<QPageLayout> paperPageLayout(const QString& paperKind);

/// True when sheet, a printer's page as it comes out (size and orientation), is the size of
/// paperKind's paper within a millimetre; false for a text that names no paper kind.
bool sheetFitsPaper(const QPageLayout& sheet, const QString& paperKind);

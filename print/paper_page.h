#pragma once

#include <QPageLayout>
#include <optional>

#include "print/paper_kind.h"

/// The sheet of paperKind as the layouts draw on it: the paper's size and orientation, with no
/// border, so that the origin is the paper's top-left corner. The PDF printer makes its pages
/// so. Nothing for no paper kind.
std::optional<QPageLayout> paperPageLayout(std::optional<PaperKind> paperKind);

/// True when sheet, a printer's page as it comes out (size and orientation), is the size of
/// paperKind's paper within a millimetre; false for no paper kind.
bool sheetFitsPaper(const QPageLayout& sheet, std::optional<PaperKind> paperKind);

#pragma once

#include <QStringList>
#include <QStringView>
#include <array>

#include "import/work_lines.h"

/// The captions removed from the pasted lines, in the order of removal ("TEL" stands twice).
extern const std::array<QStringView, 45> LabelList;

/// Takes the first seven lines (missing ones are empty) and removes from each every occurrence
/// of every caption of LabelList, wherever it stands, then the blanks around what is left. A line
/// that begins with a number of three digits or more is folded to half-width whole; the seventh
/// line is folded in any case.
WorkLines TrimLabels(const QStringList& lines);

#include "print/paper_page.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <cmath>

namespace {

constexpr double kFitMillimetres = 1.0;

QPageSize pageSize(const PaperKindEntry& entry) {
    if (entry.size != QPageSize::Custom) {
        return QPageSize(entry.size);
    }
    return QPageSize(entry.customMillimetres.toSizeF(), QPageSize::Millimeter,
                     entry.customName.toString(), QPageSize::ExactMatch);
}

}  // namespace

std::optional<QPageLayout> paperPageLayout(std::optional<PaperKind> paperKind) {
    if (!paperKind) {
        return std::nullopt;
    }
    const PaperKindEntry& entry = paperKindEntry(*paperKind);
    return QPageLayout(pageSize(entry), entry.orientation, QMarginsF(), QPageLayout::Millimeter);
}

bool sheetFitsPaper(const QPageLayout& sheet, std::optional<PaperKind> paperKind) {
    const std::optional<QPageLayout> paper = paperPageLayout(paperKind);
    if (!paper) {
        return false;
    }
    const QSizeF want = paper->fullRect(QPageLayout::Millimeter).size();
    const QSizeF have = sheet.fullRect(QPageLayout::Millimeter).size();
    return std::abs(want.width() - have.width()) <= kFitMillimetres &&
           std::abs(want.height() - have.height()) <= kFitMillimetres;
}

/*
 * Gives each paper kind its borderless sheet and compares a printer's page with it. A kind is
 * found by its position in paperKindTexts, and the same position picks the sheet, so the two lists
 * must be changed together.
 */
#include "print/paper_page.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <cmath>

#include "print/paper_kind.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kFitMillimetres = 1.0;

QPageLayout sheet(const QPageSize& size, QPageLayout::Orientation orientation) {
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

// In the order of the paper-kind list. Qt's Japanese envelope and postcard sizes carry their
// driver keywords; kaku 5 has none there.
std::array<QPageLayout, 8> paperSheets() {
    // ExactMatch keeps Qt from taking a standard size that is merely close in place of 190 × 240
    // mm.
    const QPageSize kaku5(QSizeF(190, 240), QPageSize::Millimeter, u"角形5号封筒"_s,
                          QPageSize::ExactMatch);
    return {
        sheet(QPageSize(QPageSize::EnvelopeKaku2), QPageLayout::Portrait),
        sheet(QPageSize(QPageSize::EnvelopeKaku3), QPageLayout::Portrait),
        sheet(kaku5, QPageLayout::Portrait),
        sheet(QPageSize(QPageSize::EnvelopeChou3), QPageLayout::Portrait),
        sheet(QPageSize(QPageSize::EnvelopeChou3), QPageLayout::Landscape),
        sheet(QPageSize(QPageSize::Postcard), QPageLayout::Portrait),
        sheet(QPageSize(QPageSize::A5), QPageLayout::Landscape),
        sheet(QPageSize(QPageSize::A5), QPageLayout::Landscape),
    };
}

}  // namespace

std::optional<QPageLayout> paperPageLayout(const QString& paperKind) {
    const qsizetype index = paperKindTexts().indexOf(paperKind);
    if (paperKind.isEmpty() || index < 0) {
        return std::nullopt;
    }
    return paperSheets().at(static_cast<size_t>(index));
}

bool sheetFitsPaper(const QPageLayout& sheet, const QString& paperKind) {
    const std::optional<QPageLayout> paper = paperPageLayout(paperKind);
    if (!paper) {
        return false;
    }
    // fullRect follows the orientation, so a portrait A5 page, 148 × 210 mm, does not fit a
    // landscape kind of 210 × 148 mm. Width and height may each be off by the limit itself: 211 ×
    // 147 mm still fits.
    const QSizeF want = paper->fullRect(QPageLayout::Millimeter).size();
    const QSizeF have = sheet.fullRect(QPageLayout::Millimeter).size();
    return std::abs(want.width() - have.width()) <= kFitMillimetres &&
           std::abs(want.height() - have.height()) <= kFitMillimetres;
}

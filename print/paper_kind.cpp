#include "print/paper_kind.h"

#include <algorithm>
#include <array>

namespace {

using enum PaperKind;
using Size = QPageSize::PageSizeId;
constexpr QPageLayout::Orientation kPortrait = QPageLayout::Portrait;
constexpr QPageLayout::Orientation kLandscape = QPageLayout::Landscape;

// Qt's Japanese envelope and postcard sizes carry their driver keywords; kaku 5 has none there.
constexpr std::array<PaperKindEntry, 8> kPaperKinds{{
    {Kaku2, u"角２封筒(縦)A4", Size::EnvelopeKaku2, kPortrait, SlipLayout::Envelope},
    {Kaku3, u"角３封筒(縦)B5", Size::EnvelopeKaku3, kPortrait, SlipLayout::Envelope},
    {Kaku5,
     u"角５封筒(縦)A5",
     Size::Custom,
     kPortrait,
     SlipLayout::Envelope,
     {190, 240},
     u"角形5号封筒"},
    {Naga3Upright, u"長３封筒(縦)", Size::EnvelopeChou3, kPortrait, SlipLayout::Envelope},
    {Naga3Sideways, u"長３封筒(横)", Size::EnvelopeChou3, kLandscape, SlipLayout::Envelope},
    {Postcard, u"はがきサイズ(縦)", Size::Postcard, kPortrait, SlipLayout::Envelope},
    {DeliveryNote, u"納品書A5(横)", Size::A5, kLandscape, SlipLayout::DeliveryNote},
    {Receipt, u"領収証A5(横)", Size::A5, kLandscape, SlipLayout::Receipt},
}};

static_assert(std::ranges::all_of(kPaperKinds, [](const PaperKindEntry& entry) {
    return &entry - kPaperKinds.data() == static_cast<int>(entry.kind);
}));

}  // namespace

std::span<const PaperKindEntry> paperKinds() {
    return kPaperKinds;
}

const PaperKindEntry& paperKindEntry(PaperKind kind) {
    return kPaperKinds.at(static_cast<std::size_t>(kind));
}

QStringList paperKindTexts() {
    QStringList texts;
    for (const PaperKindEntry& entry : kPaperKinds) {
        texts.append(entry.text.toString());
    }
    return texts;
}

QString paperKindText(std::optional<PaperKind> kind) {
    return kind ? paperKindEntry(*kind).text.toString() : QString();
}

std::optional<PaperKind> paperKindOfText(QStringView text) {
    for (const PaperKindEntry& entry : kPaperKinds) {
        if (entry.text == text) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

std::optional<PaperKind> paperKindAt(qsizetype index) {
    if (index < 0 || index >= static_cast<qsizetype>(kPaperKinds.size())) {
        return std::nullopt;
    }
    return kPaperKinds.at(static_cast<std::size_t>(index)).kind;
}

SlipLayout slipLayoutOf(PaperKind kind) {
    return paperKindEntry(kind).layout;
}

bool isDocumentKind(std::optional<PaperKind> kind) {
    return kind && slipLayoutOf(*kind) != SlipLayout::Envelope;
}

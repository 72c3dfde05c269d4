#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

/// The eight paper kinds, in the order of the paper-kind list.
enum class PaperKind {
    Kaku2,
    Kaku3,
    Kaku5,
    Naga3Upright,
    Naga3Sideways,
    Postcard,
    DeliveryNote,
    Receipt,
};

/// The layout routine that draws a paper kind.
enum class SlipLayout {
    Envelope,      ///< the envelope and postcard routine, with a table per kind
    DeliveryNote,  ///< the A5 routine's first branch
    Receipt,       ///< the A5 routine's second branch
};

/// One paper kind as every part of the program knows it.
struct PaperKindEntry {
    PaperKind kind;
    /// The list's text; the printer registration names the kind's section by it, and the
    /// settings file stores the kind's position in the list.
    QStringView text;
    /// The sheet: a standard size, whose name carries the driver keyword, or QPageSize::Custom
    /// with customMillimetres and customName.
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    SlipLayout layout;
    QSize customMillimetres = {};
    QStringView customName = {};
};

/// The paper-kind table, in list order.
std::span<const PaperKindEntry> paperKinds();

/// The table's row of kind.
const PaperKindEntry& paperKindEntry(PaperKind kind);

/// The texts of the paper-kind list, in list order.
QStringList paperKindTexts();

/// The kind's text; empty for none, which matches no kind.
QString paperKindText(std::optional<PaperKind> kind);

/// The kind whose text equals text exactly; none otherwise.
std::optional<PaperKind> paperKindOfText(QStringView text);

/// The kind at position index of the list; none outside 0 to 7.
std::optional<PaperKind> paperKindAt(qsizetype index);

/// The layout routine of kind.
SlipLayout slipLayoutOf(PaperKind kind);

/// True for the delivery note and the receipt, the kinds with a document number and amounts;
/// false for none.
bool isDocumentKind(std::optional<PaperKind> kind);

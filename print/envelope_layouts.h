#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/page_frame.h"
#include "print/paper_kind.h"
#include "print/slip_fields.h"

class PageCanvas;

/// What a row of an envelope or postcard prints.
enum class EnvelopeText {
    DestinationZip,        ///< the postal code alone; left out when empty
    MarkedDestinationZip,  ///< "〒" and the postal code; always drawn
    DestinationAddress1,
    DestinationAddress2,
    DestinationName,  ///< the name trimmed, then "  様" unless it has an honorific
    Item1,
    Item2,
    Item3,
    SenderZip,  ///< sender rows are left out when the sender block is switched off
    SenderAddress1,
    SenderAddress2,
    SenderName,
};

/// One text of a layout: face, size in points and the top-left corner in layout units.
struct EnvelopeRow {
    EnvelopeText text;
    LayoutFace face;
    int size;
    int x;
    int y;
};

/// The fixed layout of one envelope or postcard paper kind.
struct EnvelopeLayout {
    PaperKind paperKind;
    std::vector<EnvelopeRow> rows;
    /// The kaku envelopes end their job with an empty second page.
    bool endsWithNewPage;
};

/// The six envelope and postcard layouts, in the order their paper kinds are compared.
const std::vector<EnvelopeLayout>& envelopeLayouts();

/// The layout of paperKind; null for no paper kind and for a kind of the other routine.
const EnvelopeLayout* findEnvelopeLayout(std::optional<PaperKind> paperKind);

/// The text a row prints for these fields; nothing when the row is left out.
std::optional<QString> envelopeRowText(EnvelopeText text, const SlipFields& fields);

/// The text's name as the operator knows its field ("おところ①").
QString envelopeTextName(EnvelopeText text);

/// Draws the rows of layout in order, then the page break if the layout ends with one. A text
/// that would pass the page's right edge is condensed to end on it (drawTextEndingBy). Returns
/// the names of the texts that pass it even so; empty when every text is on the page.
QStringList drawEnvelope(const EnvelopeLayout& layout, const SlipFields& fields,
                         const PageFrame& frame, PageCanvas& canvas);

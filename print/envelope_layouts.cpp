#include "print/envelope_layouts.h"

#include <limits>

#include "print/fitted_text.h"
#include "print/page_canvas.h"
#include "print/page_frame.h"
#include "text/honorific.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum EnvelopeText;
using enum LayoutFace;

std::vector<EnvelopeLayout> buildLayouts() {
    return {
        {PaperKind::Kaku2,
         {{DestinationZip, Lucida, 11, 300, 666},
          {DestinationAddress1, Mincho, 14, 300, 711},
          {DestinationAddress2, Mincho, 14, 300, 756},
          {DestinationName, Mincho, 18, 320, 850},
          {Item1, Mincho, 10, 520, 1425},
          {Item2, Mincho, 10, 520, 1450},
          {Item3, Mincho, 10, 520, 1475},
          {SenderZip, Mincho, 10, 610, 1655},
          {SenderAddress1, Mincho, 10, 610, 1680},
          {SenderAddress2, Mincho, 10, 610, 1705},
          {SenderName, Mincho, 10, 680, 1740}},
         true},
        {PaperKind::Kaku3,
         {{DestinationZip, Lucida, 11, 241, 476},
          {DestinationAddress1, Mincho, 14, 241, 521},
          {DestinationAddress2, Mincho, 14, 241, 566},
          {DestinationName, Mincho, 18, 261, 660},
          {Item1, Mincho, 10, 520, 1135},
          {Item2, Mincho, 10, 520, 1160},
          {Item3, Mincho, 10, 520, 1185},
          {SenderZip, Mincho, 10, 610, 1315},
          {SenderAddress1, Mincho, 10, 610, 1340},
          {SenderAddress2, Mincho, 10, 610, 1365},
          {SenderName, Mincho, 10, 680, 1400}},
         true},
        {PaperKind::Kaku5,
         {{MarkedDestinationZip, Lucida, 10, 120, 390},
          {DestinationAddress1, Mincho, 11, 140, 420},
          {DestinationAddress2, Mincho, 11, 140, 450},
          {DestinationName, Mincho, 12, 160, 590},
          {Item1, Mincho, 8, 260, 850},
          {Item2, Mincho, 8, 260, 880},
          {Item3, Mincho, 8, 260, 910},
          {SenderZip, Mincho, 9, 260, 1225},
          {SenderAddress1, Mincho, 9, 260, 1250},
          {SenderAddress2, Mincho, 9, 260, 1275},
          {SenderName, Mincho, 9, 300, 1300}},
         true},
        {PaperKind::Naga3Upright,
         {{MarkedDestinationZip, Lucida, 10, 120, 430},
          {DestinationAddress1, Mincho, 11, 120, 460},
          {DestinationAddress2, Mincho, 11, 120, 490},
          {DestinationName, Mincho, 12, 140, 560},
          {Item1, Mincho, 8, 260, 1000},
          {Item2, Mincho, 8, 260, 1030},
          {SenderZip, Mincho, 9, 260, 1300},
          {SenderAddress1, Mincho, 9, 260, 1325},
          {SenderAddress2, Mincho, 9, 260, 1350},
          {SenderName, Mincho, 9, 300, 1375}},
         false},
        {PaperKind::Naga3Sideways,
         {{MarkedDestinationZip, Lucida, 10, 220, 140},
          {DestinationAddress1, Mincho, 11, 220, 170},
          {DestinationAddress2, Mincho, 11, 220, 200},
          {DestinationName, Mincho, 12, 240, 250},
          {Item1, Mincho, 8, 260, 525},
          {Item2, Mincho, 8, 260, 550},
          {SenderZip, Mincho, 9, 830, 500},
          {SenderAddress1, Mincho, 9, 830, 525},
          {SenderAddress2, Mincho, 9, 830, 550},
          {SenderName, Mincho, 9, 870, 575}},
         false},
        {PaperKind::Postcard,
         {{MarkedDestinationZip, Lucida, 10, 80, 240},
          {DestinationAddress1, Mincho, 11, 80, 270},
          {DestinationAddress2, Mincho, 11, 80, 300},
          {DestinationName, Mincho, 12, 110, 350},
          {SenderZip, Mincho, 9, 230, 670},
          {SenderAddress1, Mincho, 9, 230, 695},
          {SenderAddress2, Mincho, 9, 230, 720},
          {SenderName, Mincho, 9, 270, 745}},
         false},
    };
}

}  // namespace

// Filled on the first call and not changed afterwards, so the pointers from findEnvelopeLayout
// stay valid until the program ends.
const std::vector<EnvelopeLayout>& envelopeLayouts() {
    static const std::vector<EnvelopeLayout> layouts = buildLayouts();
    return layouts;
}

const EnvelopeLayout* findEnvelopeLayout(std::optional<PaperKind> paperKind) {
    for (const EnvelopeLayout& layout : envelopeLayouts()) {
        if (layout.paperKind == paperKind) {
            return &layout;
        }
    }
    return nullptr;
}

std::optional<QString> envelopeRowText(EnvelopeText text, const SlipFields& fields) {
    const Destination& to = fields.destination;
    const Destination& from = fields.sender;
    switch (text) {
        case DestinationZip:
            return to.zip.isEmpty() ? std::nullopt : std::optional(to.zip);
        case MarkedDestinationZip:
            return u"〒"_s + to.zip;
        case DestinationAddress1:
            return to.add1;
        case DestinationAddress2:
            return to.add2;
        case DestinationName: {
            // A name typed with its honorific does not get a second one.
            const QString name = trimSpaceAndControls(to.name).toString();
            return endsWithHonorific(name) ? name : name + u"  様"_s;
        }
        case Item1:
            return fields.items[0];
        case Item2:
            return fields.items[1];
        case Item3:
            return fields.items[2];
        case SenderZip:
        case SenderAddress1:
        case SenderAddress2:
        case SenderName:
            if (!fields.printSender) {
                return std::nullopt;
            }
            return text == SenderZip        ? from.zip
                   : text == SenderAddress1 ? from.add1
                   : text == SenderAddress2 ? from.add2
                                            : from.name;
    }
    return std::nullopt;
}

QString envelopeTextName(EnvelopeText text) {
    switch (text) {
        case DestinationZip:
        case MarkedDestinationZip:
            return u"郵便番号"_s;
        case DestinationAddress1:
            return u"おところ①"_s;
        case DestinationAddress2:
            return u"おところ②"_s;
        case DestinationName:
            return u"おなまえ"_s;
        case Item1:
            return u"品名1"_s;
        case Item2:
            return u"品名2"_s;
        case Item3:
            return u"品名3"_s;
        case SenderZip:
            return u"ご依頼主の郵便番号"_s;
        case SenderAddress1:
            return u"ご依頼主のおところ①"_s;
        case SenderAddress2:
            return u"ご依頼主のおところ②"_s;
        case SenderName:
            return u"ご依頼主のおなまえ"_s;
    }
    return {};
}

QStringList drawEnvelope(const EnvelopeLayout& layout, const SlipFields& fields,
                         const PageFrame& frame, PageCanvas& canvas) {
    // Where the canvas does not know its page, nothing can pass its edge.
    const int right = canvas.PageRight().value_or(std::numeric_limits<int>::max());
    QStringList overruns;
    for (const EnvelopeRow& row : layout.rows) {
        const std::optional<QString> text = envelopeRowText(row.text, fields);
        if (!text) {
            continue;
        }
        canvas.Font().Name = faceName(row.face);
        canvas.Font().Size = row.size;
        const QPoint at = frame.toDots(row.x, row.y);
        if (!drawTextEndingBy(canvas, at.x(), at.y(), *text, right)) {
            overruns.append(envelopeTextName(row.text));
        }
    }
    if (layout.endsWithNewPage) {
        canvas.Newpage();
    }
    return overruns;
}

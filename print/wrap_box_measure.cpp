#include "print/wrap_box_measure.h"

#include <QFont>

#include "print/font_substitutions.h"

using namespace Qt::Literals::StringLiterals;

QFont wrapBoxFont() {
    QFont font(installedFace(u"ＭＳ Ｐゴシック"_s));
    font.setPixelSize(kWrapBoxFontPixels);
    // Unhinted advances do not depend on the display's font settings, so every run of the
    // program, with or without a screen, breaks the rows at the same places.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

WrapBoxMeasure::WrapBoxMeasure() : metrics_(wrapBoxFont()) {
    measure_.textWidth = [this](QStringView text) {
        return metrics_.horizontalAdvance(text.toString());
    };
    // The text may use the box's width less its border and its inner margin on both sides:
    // 562 - 2 * 2 - 2 * 4 = 550 pixels, exactly fifty full-width characters of the font.
    measure_.rowWidth = kWrapBoxWidth - 2 * kWrapBoxBorder - 2 * kWrapBoxMargin;
}

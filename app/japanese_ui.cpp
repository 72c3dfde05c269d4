#include "app/japanese_ui.h"

#include <QApplication>

#include "print/font_substitutions.h"
#include "text/japanese_translation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// In points: Qt's dialogs derive smaller and larger texts from the point size.
constexpr int kDialogPointSize = 9;

}  // namespace

QFont uiFont() {
    QFont font(installedFace(u"ＭＳ Ｐゴシック"_s), kDialogPointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont uiFontOfPixels(int pixelSize) {
    QFont font = uiFont();
    font.setPixelSize(pixelSize);
    return font;
}

void installJapaneseUi(QApplication& application) {
    installJapaneseTranslation(application);
    installFontSubstitutions();
    // Without it Qt's dialogs take the desktop's default face: for a Japanese locale a Gothic
    // with fixed-width Latin letters, otherwise a Latin face with fallback glyphs.
    QApplication::setFont(uiFont());
}

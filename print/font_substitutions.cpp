#include "print/font_substitutions.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "print/bundled_fonts.h"

using namespace Qt::Literals::StringLiterals;

void installFontSubstitutions() {
    addBundledFonts();
    QFont::insertSubstitutions(u"ＭＳ Ｐ明朝"_s,
                               {u"IPAPMincho"_s, u"IPAexMincho"_s, u"IPAMincho"_s});
    QFont::insertSubstitutions(u"ＭＳ 明朝"_s, {u"IPAMincho"_s, u"IPAexMincho"_s});
    QFont::insertSubstitutions(u"ＭＳ Ｐゴシック"_s,
                               {u"IPAPGothic"_s, u"IPAexGothic"_s, u"IPAGothic"_s});
    QFont::insertSubstitutions(u"ＭＳ ゴシック"_s, {u"IPAGothic"_s, u"IPAexGothic"_s});
    // Latin faces of the slips: a sans face with the same role, Japanese glyphs from IPA Gothic.
    for (const QString& latin : {u"Lucida Sans Unicode"_s, u"Tahoma"_s, u"Verdana"_s}) {
        QFont::insertSubstitutions(latin, {u"DejaVu Sans"_s, u"IPAPGothic"_s});
    }
}

QString installedFace(const QString& face) {
    const QStringList installed = QFontDatabase::families();
    // Qt keeps the substitutes in lower case: the family is named as the font database spells it.
    for (const QString& candidate : QStringList{face} + QFont::substitutes(face)) {
        for (const QString& family : installed) {
            if (family.compare(candidate, Qt::CaseInsensitive) == 0) {
                return family;
            }
        }
    }
    return face;
}

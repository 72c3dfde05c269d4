#pragma once

#include <QString>
#include <QStringView>

/// The character set a carrier's label system takes.
enum class CarrierCharset {
    /// Printable ASCII, half-width katakana and JIS X 0208 (levels 1 and 2 with its symbols):
    /// what the carriers' own label printers hold. Code page 932 holds more (the NEC and IBM
    /// extensions such as ①, ㈱, 髙, 﨑), which they refuse.
    JisX0208,
    /// Everything code page 932 encodes.
    Cp932,
};

/// Whether the character is in the set.
bool inCharset(char32_t c, CarrierCharset charset);

/// A common stand-in from JIS X 0208 for a character outside it (髙 → 高, 﨑 → 崎, 𠮷 → 吉,
/// ㈱ → （株）); empty when there is none.
QStringView commonSubstitute(char32_t c);

/// Width in half-width units, as the carriers count their limits: a character that code page
/// 932 writes in one byte (ASCII, half-width katakana) counts 1, every other one 2.
int widthUnits(QStringView text);

/// Half-width katakana turned into their full-width forms, a voiced or semi-voiced mark joined
/// to the kana before it (ｶﾞ → ガ); every other character unchanged.
QString widenHalfWidthKana(QStringView text);

/// Every character written full-width: ASCII and the blank to their full-width forms, then
/// half-width katakana as widenHalfWidthKana does.
QString toFullWidth(QStringView text);

/// Every character that has a half-width form written half-width (full-width ASCII, the
/// ideographic blank, katakana); the others unchanged.
QString toHalfWidth(QStringView text);

/// The code points of a text, a surrogate pair as one; a lone surrogate as itself.
template <typename Visit>
void forEachCodePoint(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)), i, 2);
            ++i;
        } else {
            visit(char32_t(c.unicode()), i, 1);
        }
    }
}

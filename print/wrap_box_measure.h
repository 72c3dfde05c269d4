#pragma once

#include <QFontMetricsF>

#include "import/wrap_lines.h"

/// The wrapping box of the transfer: 562 pixels wide with its border, "ＭＳ Ｐゴシック" at 11
/// pixels (drawn with the font that the program's substitutions give that face).
inline constexpr int kWrapBoxWidth = 562;
/// The box's sunken border on each side.
inline constexpr int kWrapBoxBorder = 2;
/// The empty room between the border and the text on each side.
inline constexpr int kWrapBoxMargin = 4;
inline constexpr int kWrapBoxFontPixels = 11;

/// The font of the wrapping box.
QFont wrapBoxFont();

/// Measures as the wrapping box draws: the window and the command-line transfer both break rows
/// with it. Needs a running Qt Gui application with the font substitutions installed.
class WrapBoxMeasure {
public:
    WrapBoxMeasure();
    WrapBoxMeasure(const WrapBoxMeasure&) = delete;
    WrapBoxMeasure& operator=(const WrapBoxMeasure&) = delete;

    /// The measure to hand to WrapLines; valid while this object lives.
    const WrapMeasure& measure() const { return measure_; }

private:
    QFontMetricsF metrics_;
    WrapMeasure measure_;
};

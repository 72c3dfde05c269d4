#pragma once

/// Maps the Windows faces the layouts and forms name ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック", ...) to
/// installed fonts, so Japanese text is drawn in the intended style on every machine.
void installFontSubstitutions();

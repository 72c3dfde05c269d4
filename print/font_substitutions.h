#pragma once

#include <QString>

/// Maps the Windows faces the layouts and forms name ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック", ...) to
/// installed fonts, so Japanese text is drawn in the intended style on every machine; first
/// adds the fonts installed with the program where the system lacks those faces.
void installFontSubstitutions();

/// The installed family Qt draws for a face: the face itself when installed, else the first
/// installed of its substitutes, else the face unchanged. A font that names the installed family
/// finds it directly, where one naming a missing face first has fontconfig sort every installed
/// font into a fallback list, for each script of its text.
QString installedFace(const QString& face);

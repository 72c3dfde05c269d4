#include "print/bundled_fonts.h"

// The package depends on the IPA fonts: fontconfig finds them like every other installed font.
void addBundledFonts() {}

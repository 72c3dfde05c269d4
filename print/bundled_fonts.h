#pragma once

/// Makes the fonts installed with the program usable where the system lacks the faces the
/// layouts name: on Windows of another language (or Wine) the IPA fonts of the program's
/// "fonts" folder; on Linux the package's font dependencies are the system's own, and nothing
/// is done. Needs the application object.
void addBundledFonts();

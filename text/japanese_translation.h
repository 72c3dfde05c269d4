#pragma once

class QCoreApplication;

/// Loads Qt's own Japanese texts (standard buttons, print and file dialogs) and, after them,
/// the program's supplement for the texts Qt's translation lacks, so every text the operator
/// sees is Japanese. A missing Qt translation file leaves Qt's English texts; that is no error.
void installJapaneseTranslation(QCoreApplication& application);

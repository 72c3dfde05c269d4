#pragma once

class QCoreApplication;

/// Loads Qt's own Japanese texts (standard buttons, print dialog), so every text the operator
/// sees is Japanese. Missing translation files leave Qt's English texts; that is no error.
void installJapaneseTranslation(QCoreApplication& application);

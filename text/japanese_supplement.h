#pragma once

#include <QTranslator>

/// Japanese for the texts of Qt's print and file dialogs that Qt's own Japanese translation
/// lacks, and the printer list's name for the setup dialog's PDF entry. Installed after Qt's
/// translation, so that its texts win.
///
/// The texts are a table in code rather than a compiled .qm file: a few dozen lines need no
/// translation tools at build time, and they are read and checked like the rest of the code.
class JapaneseSupplement final : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "printer/pdf_save_location.h"

/// Names the PDF file the test chose, or cancels when answer is empty; records every suggestion.
class ScriptedPdfLocation final : public PdfSaveLocation {
public:
    std::optional<QString> choose(const QString& suggestedPath) override {
        suggestions.append(suggestedPath);
        if (whileChoosing) {
            whileChoosing();
        }
        return answer;
    }

    std::optional<QString> answer;
    /// Looks at the program while the file is asked for.
    std::function<void()> whileChoosing;
    QStringList suggestions;
};

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/pdf_save_location.h"

/// Names the PDF file the test chose, or cancels when answer is empty; records every suggestion.
class ScriptedPdfLocation final : public PdfSaveLocation {
public:
    std::optional<QString> choose(const QString& suggestedPath) override {
        suggestions.append(suggestedPath);
        return answer;
    }

    std::optional<QString> answer;
    QStringList suggestions;
};

#pragma once

#include <QString>
#include <optional>

/// Asks the operator where the PDF printer saves a job.
class PdfSaveLocation {
public:
    virtual ~PdfSaveLocation() = default;

    /// The chosen file path, starting from suggestedPath; nothing when the operator cancels.
    virtual std::optional<QString> choose(const QString& suggestedPath) = 0;
};

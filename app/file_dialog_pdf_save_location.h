#pragma once

#include "printer/pdf_save_location.h"

/// Asks with a save-file dialog over the active window.
class FileDialogPdfSaveLocation final : public PdfSaveLocation {
public:
    std::optional<QString> choose(const QString& suggestedPath) override;
};

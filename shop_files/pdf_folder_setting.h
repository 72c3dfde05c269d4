#pragma once

#include <QString>

class IniFile;

/// The folder the last PDF was saved in, as the settings file remembers it under the key
/// "PdfSaveFolder" of the settings section; fallback when none is remembered or the folder is
/// gone.
QString rememberedPdfFolder(const IniFile& settings, const QString& fallback);

/// Remembers folder at once. The path is stored percent-encoded in UTF-8, since the settings
/// file's code page cannot hold every path. Raises AppError when the file cannot be written.
void rememberPdfFolder(const IniFile& settings, const QString& folder);

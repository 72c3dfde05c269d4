#pragma once

#include <QStringView>

/// The name of the built-in PDF printer wherever the operator meets it: last in the printer
/// list of the printer group, and the PDF entry of the printer setup dialog.
inline constexpr QStringView kPdfPrinterName = u"PDFファイルに保存";

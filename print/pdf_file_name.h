#pragma once

#include <QDate>
#include <QString>

/// The file name the PDF printer suggests for one slip: the paper kind, the addressee's name and
/// the date as yyyyMMdd, joined by "_" ("長３封筒(横)_山田太郎_20261216.pdf"). A part that is
/// empty is left out. Characters that cannot stand in a file name on the usual systems
/// (\ / : * ? " < > |, control characters, and a leading dot) become "_"; blanks around the name
/// go. The name is shortened so that the file name fits in 255 bytes.
QString slipPdfFileName(const QString& paperKind, const QString& addresseeName, const QDate& date);

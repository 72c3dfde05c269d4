#pragma once

#include <QByteArray>
#include <QString>

/// Replaces the file's content at once: the bytes go to a temporary file beside it, which is
/// flushed to disk and then renamed over the file. On any failure the earlier file stays whole
/// and an AppError "<path> に書き込めません" is raised.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

/// The error raised when a file cannot be written.
QString cannotWriteMessage(const QString& path);

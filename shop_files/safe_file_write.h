#pragma once

#include <QByteArray>
#include <QString>

/// Gives the file at path exactly these bytes without ever leaving it cut short.
///
/// Where the folder lets a new file be made, the bytes go to a temporary file beside it, which
/// is flushed to disk and renamed over the file: the earlier file stays whole whatever happens.
/// Where the folder refuses that (a shared folder, or the operator's own file in a folder that
/// is not) but the file itself is writable, the bytes are written over the old ones and the file
/// is cut to their length; should that fail, the old bytes are written back.
///
/// Raises AppError "<path> に書き込めません" when the file cannot be written, and a message that
/// says so when not even the old bytes could be put back.
void writeFileSafely(const QString& path, const QByteArray& bytes);

/// The error raised when a file cannot be written.
QString cannotWriteMessage(const QString& path);

#pragma once

#include <QByteArray>
#include <QString>

/// Gives the file at path exactly these bytes without ever leaving it cut short or mixed, and
/// never writes through a link another user may have planted under its name.
///
/// Where the folder lets a new file be made, the bytes go to a new file of an unguessable name
/// beside it, which is put on disk and renamed over the name: the earlier file stays whole
/// whatever happens, and a link under the name is replaced, not followed. Where the folder
/// refuses that (a shared folder, or the operator's own file in a folder that is not), the file
/// is written in place (writeInPlace) if it is a plain file of the user's with no second name.
///
/// Raises AppError "<path> に書き込めません: <reason>" when the file cannot be written.
void writeFileSafely(const QString& path, const QByteArray& bytes);

/// The error raised when a file cannot be written, with the system's reason when there is one.
QString cannotWriteMessage(const QString& path, const QString& reason = QString());

#pragma once

#include <QDir>
#include <QString>

/// The path of a file in a folder given as the system shows it, joined with the platform's
/// separator (the program's files all live in the working folder of its start).
inline QString fileInFolder(const QString& folder, const QString& name) {
    const QChar separator = QDir::separator();
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

/// Keeps a file that could not be read out of the way of the next save, which would write over
/// what it still holds: renamed in its folder to "<name>.<yyyyMMdd-HHmmss>.broken" (with "-2",
/// "-3", … when a copy of that second is there already), never over another file. Where the
/// folder takes no new name, the bytes are copied under that name into the user's own folder
/// and the file stays where it is.
///
/// Returns the path of the kept copy; nullopt when none could be made.
std::optional<QString> keepAside(const QString& path,
                                 const QDateTime& now = QDateTime::currentDateTime());

/// The sentence of a message that says where the unreadable file was kept, or that it could not
/// be.
QString keptAsideSentence(const std::optional<QString>& kept);

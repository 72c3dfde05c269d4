#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// The parts that are not empty, in their order.
QStringList nonEmptyParts(const QStringList& parts);

/// The parts that are not empty, in their order, with separator between them: an empty part
/// leaves no doubled separator behind.
QString joinedNonEmpty(const QStringList& parts, QStringView separator);

#pragma once

#include <QPixmap>
#include <QString>

/// One of the program's own button pictures (app/pictures/<name>.png, rendered from its drawing
/// <name>.svg), compiled in. Null when the program has no such picture.
QPixmap buttonPicture(const QString& name);

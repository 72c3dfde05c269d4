#pragma once

#include <QPixmap>
#include <QString>

/// One of the program's own button pictures (app/pictures/<name>.svg), compiled in as plain
/// pixels: a picture file of any format has Qt load every image plugin to ask whether it reads
/// it, which took a twentieth of the window's start. Null when the program has no such picture.
QPixmap buttonPicture(const QString& name);

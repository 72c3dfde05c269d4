#include "app/button_picture.h"

using namespace Qt::Literals::StringLiterals;

QPixmap buttonPicture(const QString& name) {
    // Named as PNG, Qt reads it with its own PNG reader instead of asking each image plugin.
    return QPixmap(u":/pictures/%1.png"_s.arg(name), "PNG");
}

#include "app/pixel_font.h"

#include <QFont>
#include <QWidget>

#include "print/font_substitutions.h"

void setPixelFont(QWidget* widget, int pixels, bool bold, const QString& face) {
    QFont font = widget->font();
    if (!face.isEmpty()) {
        font.setFamily(installedFace(face));
    }
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

/*
 * Changes a copy of the widget's font and sets it back, since font() cannot be altered in place.
 */
#include "app/pixel_font.h"

#include <QFont>
#include <QWidget>

void setPixelFont(QWidget* widget, int pixels, bool bold, const QString& face) {
    QFont font = widget->font();
    if (!face.isEmpty()) {
        font.setFamily(face);
    }
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

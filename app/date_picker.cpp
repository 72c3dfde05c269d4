/*
 * Sets up the calendar and display format, and bypasses QDateEdit's own Tab handling between
 * sections.
 */
#include "app/date_picker.h"

#include <QLocale>

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

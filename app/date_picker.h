#pragma once

#include <QDateEdit>

/// A date field in the user's short date format with a calendar to drop down. Tab and Shift+Tab
/// leave it at once instead of walking its day, month and year.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};

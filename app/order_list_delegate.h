#pragma once

#include <QStyledItemDelegate>

/// Edits the order list's cells in a line edit with the entry limit of the main window's field
/// of the same text.
class OrderListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

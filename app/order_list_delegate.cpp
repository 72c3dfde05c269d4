/*
 * Swaps the line edit the base delegate would open for a LimitedLineEdit that carries its column's
 * entry limit.
 */
#include "app/order_list_delegate.h"

#include "app/limited_line_edit.h"
#include "import/order_list/order_list_model.h"

QWidget* OrderListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const int limit = OrderListModel::entryLimit(index.column());
    // The base editor is made first to learn its kind; one that is no line edit is kept.
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (qobject_cast<QLineEdit*>(editor) == nullptr) {
        return editor;
    }
    delete editor;
    auto* edit = new LimitedLineEdit(parent);
    edit->setEntryLimit(limit);
    edit->setFrame(false);
    return edit;
}

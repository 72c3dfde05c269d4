#include "app/order_items_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "import/order_csv/field_values.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum Column { Name, Quantity, Price, Rate, ColumnCount };

void addRow(QTableWidget& table, const OrderLine& line) {
    const int row = table.rowCount();
    table.insertRow(row);
    table.setItem(row, Name, new QTableWidgetItem(line.name));
    table.setItem(row, Quantity, new QTableWidgetItem(line.quantity));
    // A row given by its amount alone shows it as the price of one.
    const bool byAmount = line.unitPrice.isEmpty() && !line.amount.isEmpty();
    table.setItem(row, Price, new QTableWidgetItem(byAmount ? line.amount : line.unitPrice));
    if (byAmount && line.quantity.isEmpty()) {
        table.item(row, Quantity)->setText(u"1"_s);
    }
    auto* rate = new QComboBox(&table);
    rate->addItems({u"10%"_s, u"8%"_s});
    rate->setCurrentIndex(line.taxRate == 8 ? 1 : 0);
    table.setCellWidget(row, Rate, rate);
}

QString cellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item != nullptr ? item->text().trimmed() : QString();
}

// The rows as lines; the first cell that is no number, when there is one.
std::optional<std::vector<OrderLine>> linesOf(const QTableWidget& table, QString& problem) {
    std::vector<OrderLine> lines;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString name = cellText(table, row, Name);
        const std::optional<QString> quantity = valueText(cellText(table, row, Quantity));
        const std::optional<QString> price = valueText(cellText(table, row, Price));
        if (!quantity || !price) {
            problem = u"%1 行目の%2を数として読めません"_s.arg(row + 1).arg(!quantity ? u"数量"_s
                                                                                      : u"単価"_s);
            return std::nullopt;
        }
        if (name.isEmpty() && quantity->isEmpty() && price->isEmpty()) {
            continue;
        }
        const auto* rate = qobject_cast<const QComboBox*>(table.cellWidget(row, Rate));
        lines.push_back({name, *quantity, *price, {}, rate->currentIndex() == 1 ? 8 : 10});
    }
    return lines;
}

}  // namespace

std::vector<OrderLine> editableLines(const Order& order) {
    if (!order.lines.empty()) {
        return order.lines;
    }
    std::vector<OrderLine> lines;
    for (const QString& name : order.items) {
        if (name.trimmed().isEmpty()) {
            continue;
        }
        lines.push_back(lines.empty()
                            ? OrderLine{name, order.quantity, order.unitPrice,
                                        order.unitPrice.isEmpty() ? order.amount : QString(), 10}
                            : OrderLine{name, {}, {}, {}, 10});
    }
    return lines;
}

std::optional<std::vector<OrderLine>> editOrderLines(QWidget* parent,
                                                     const std::vector<OrderLine>& lines) {
    QDialog dialog(parent);
    dialog.setObjectName(u"OrderItemsDialog"_s);
    dialog.setWindowTitle(u"注文の商品"_s);
    auto* table = new QTableWidget(0, ColumnCount, &dialog);
    table->setObjectName(u"Table_Items"_s);
    table->setHorizontalHeaderLabels({u"商品名"_s, u"数量"_s, u"単価 (税込)"_s, u"税率"_s});
    table->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const OrderLine& line : lines) {
        addRow(*table, line);
    }
    auto* add = new QPushButton(u"行を追加"_s, &dialog);
    auto* remove = new QPushButton(u"行を削除"_s, &dialog);
    auto* ok = new QPushButton(u"OK"_s, &dialog);
    auto* cancel = new QPushButton(u"キャンセル"_s, &dialog);
    ok->setObjectName(u"Button_ItemsOk"_s);
    for (QPushButton* button : {add, remove, cancel}) {
        button->setAutoDefault(false);
    }
    ok->setDefault(true);
    QObject::connect(add, &QPushButton::clicked, table, [table] { addRow(*table, {}); });
    QObject::connect(remove, &QPushButton::clicked, table, [table] {
        if (table->currentRow() >= 0) {
            table->removeRow(table->currentRow());
        }
    });
    std::vector<OrderLine> result;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        QString problem;
        if (const std::optional<std::vector<OrderLine>> read = linesOf(*table, problem)) {
            result = *read;
            dialog.accept();
        } else {
            QMessageBox::warning(&dialog, dialog.windowTitle(), problem);
        }
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
    dialog.resize(560, 300);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return result;
}

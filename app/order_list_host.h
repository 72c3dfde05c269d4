#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

class Prompter;
class QWidget;
struct BatchHooks;
struct BatchResult;
struct Order;

/// What the order list asks of the main window: who answers the operator, the folder of the
/// shop's files, and the print of its orders with the main window's paper kind, printer,
/// offsets, sender and document numbers.
class OrderListHost {
public:
    virtual Prompter& prompter() const = 0;
    /// The folder of the settings, sender and registration files, where the list is kept too.
    virtual QString shopFolder() const = 0;
    /// The question before printing count orders: the paper kind, the count and the printer.
    virtual QString orderListQuestion(qsizetype count) = 0;
    /// Prints the orders as one job, the document numbers from the shown one on; the number
    /// field then shows the next.
    virtual BatchResult printOrderList(const std::vector<Order>& orders,
                                       const BatchHooks& hooks) = 0;
    /// Shows the orders' pages as printOrderList would print them, over parent; true when the
    /// operator asked to print.
    virtual bool previewOrderList(const std::vector<Order>& orders, QWidget* parent) = 0;

protected:
    ~OrderListHost() = default;
};

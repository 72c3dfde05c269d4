#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "import/order_list/order_list_entry.h"
#include "text/destination.h"

/// The orders of the order list as a table: a check box, the order number, the five destination
/// fields, the first item and the state. Every change goes through the model's signals, so that a
/// view shows it and the list can be saved after it.
class OrderListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Check,
        OrderNumber,
        Zip,
        Address1,
        Address2,
        Name,
        Telephone,
        Item,
        State,
        Tracking,
        ColumnCount
    };

    /// What a postal code says against its address: empty when nothing is wrong, else the line
    /// for the operator.
    using PostalCheck = std::function<QString(const Destination&)>;

    explicit OrderListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// The most UTF-16 code units the operator may type into a column's cell, as the main window's
    /// field of the same text allows; 0 means no limit.
    static int entryLimit(int column);

    const std::vector<OrderListEntry>& entries() const { return entries_; }
    /// Replaces the whole list, as it was saved.
    void setEntries(std::vector<OrderListEntry> entries);
    /// Adds orders at the end, checked; one whose order number is already in the list (or
    /// earlier among these) is marked duplicate and left unchecked.
    void addOrders(const std::vector<Order>& orders);
    void clear();
    /// Removes the rows, given in any order, a run of neighbouring rows at a time.
    void removeRowList(QList<int> rows);
    void setAllChecked(bool checked);
    /// Replaces a row's items with their figures; the first three names become its item
    /// names.
    void setLines(int row, std::vector<OrderLine> lines);
    /// The checked rows, top to bottom.
    QList<int> checkedRows() const;
    /// Marks the rows printed and unchecks them, told to views as one change.
    void markPrinted(const QList<int>& rows);
    /// Some row carries a shop's order number.
    bool anyOrderNumber() const;
    /// Marks the rows written to a carrier's upload file.
    void markExported(const QList<int>& rows);
    /// Puts each tracking number on the rows whose order number it was issued for. Returns, for
    /// each pair (order number, tracking number), how many rows have it now; 0 when no row has
    /// that order number. A row that has the number already is left as it is.
    std::vector<int> setTrackingNumbers(const std::vector<std::pair<QString, QString>>& numbers);
    /// What printing each of the rows found wrong, by row; an empty note clears it. A row with
    /// a note needs checking even when it is printed.
    void setPrintNotes(const QList<int>& rows, const QStringList& notes);

    /// The check of postal codes against addresses, once the dictionary is there; every row is
    /// checked again.
    void setPostalCheck(PostalCheck check);

    /// The state text of a row, the furthest it has come: "発送済" (its tracking number read
    /// back), "送り状データ済", "印刷済", then "重複", "要確認" or "未印刷".
    QString stateText(int row) const;
    /// Why a row needs checking; empty when it does not.
    QStringList problems(int row) const;

private:
    QString cellText(const OrderListEntry& entry, int column) const;
    void refreshPostal(std::size_t row);
    void rowChanged(int row);
    // One change signal over the rows, given in any order.
    void changedRows(const QList<int>& rows);

    std::vector<OrderListEntry> entries_;
    // What the postal check said of each row, by row.
    std::vector<QString> postalNotes_;
    PostalCheck postalCheck_;
};

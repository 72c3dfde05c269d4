#include "import/order_list/order_list_model.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <utility>

#include "import/address_warning.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString* fieldOf(const Order& order, int column) {
    const Destination& to = order.destination;
    switch (column) {
        case OrderListModel::OrderNumber:
            return &order.orderNumber;
        case OrderListModel::Zip:
            return &to.zip;
        case OrderListModel::Address1:
            return &to.add1;
        case OrderListModel::Address2:
            return &to.add2;
        case OrderListModel::Name:
            return &to.name;
        case OrderListModel::Telephone:
            return &to.tel;
        case OrderListModel::Item:
            return &order.items[0];
        default:
            return nullptr;
    }
}

bool allDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Order numbers of digits alone compare as numbers, 999 before 1000; others as texts.
int compareOrderNumbers(const QString& a, const QString& b) {
    if (allDigits(a) && allDigits(b)) {
        const auto significant = [](const QString& digits) {
            qsizetype first = 0;
            while (first + 1 < digits.size() && digits[first] == u'0') {
                ++first;
            }
            return QStringView(digits).sliced(first);
        };
        const QStringView left = significant(a);
        const QStringView right = significant(b);
        if (left.size() != right.size()) {
            return left.size() < right.size() ? -1 : 1;
        }
        return left.compare(right);
    }
    return QString::localeAwareCompare(a, b);
}

QString* fieldOf(Order& order, int column) {
    // std::as_const selects the overload above; without it this function would call itself. The
    // cast is allowed because the order passed in is not const.
    return const_cast<QString*>(fieldOf(std::as_const(order), column));
}

}  // namespace

OrderListModel::OrderListModel(QObject* parent) : QAbstractTableModel(parent) {}

int OrderListModel::rowCount(const QModelIndex& parent) const {
    // Rows of a table have no children, so a valid parent has to give 0.
    return parent.isValid() ? 0 : int(entries_.size());
}

int OrderListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString OrderListModel::cellText(const OrderListEntry& entry, int column) const {
    if (column == State) {
        return {};
    }
    if (column == Tracking) {
        return entry.trackingNumber;
    }
    const QString* field = fieldOf(entry.order, column);
    return field != nullptr ? *field : QString();
}

QVariant OrderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const OrderListEntry& entry = entries_[std::size_t(index.row())];
    const int column = index.column();
    if (column == Check) {
        return role == Qt::CheckStateRole ? QVariant(entry.checked ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    }
    if (column == State) {
        if (role == Qt::DisplayRole) {
            return stateText(index.row());
        }
        if (role == Qt::ToolTipRole) {
            return problems(index.row()).join(u'\n');
        }
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return cellText(entry, column);
    }
    if (role == Qt::ToolTipRole && column == Item) {
        QStringList items;
        for (const QString& item : entry.order.items) {
            if (!item.isEmpty()) {
                items.append(item);
            }
        }
        return items.join(u'\n');
    }
    return {};
}

QVariant OrderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    static const QStringList kCaptions{u"印刷"_s,      u"注文番号"_s, u"郵便番号"_s, u"おところ①"_s,
                                       u"おところ②"_s, u"おなまえ"_s, u"でんわ"_s,   u"品名"_s,
                                       u"状態"_s,      u"伝票番号"_s};
    return kCaptions.value(section);
}

Qt::ItemFlags OrderListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
        case Check:
            return base | Qt::ItemIsUserCheckable;
        case State:
        case Tracking:
        case OrderNumber:
            // The shop's number is what duplicates are found by: it stays as the shop gave it.
            return base;
        default:
            return base | Qt::ItemIsEditable;
    }
}

int OrderListModel::entryLimit(int column) {
    switch (column) {
        case Zip:
            return 16;
        case Name:
            return 80;
        case Item:
            return 30;
        default:
            return 0;
    }
}

bool OrderListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    OrderListEntry& entry = entries_[std::size_t(index.row())];
    if (index.column() == Check && role == Qt::CheckStateRole) {
        const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
        if (checked == entry.checked) {
            // An unchanged value counts as success but sends no signal, so nothing is redrawn or
            // saved for it.
            return true;
        }
        entry.checked = checked;
        rowChanged(index.row());
        return true;
    }
    QString* field = fieldOf(entry.order, index.column());
    if (field == nullptr || role != Qt::EditRole) {
        return false;
    }
    const QString text = value.toString();
    if (text == *field) {
        return true;
    }
    *field = text;
    // Belongs between storing the text and the signal: the check reads the stored destination, and
    // a view may ask for the state as soon as the signal arrives.
    refreshPostal(std::size_t(index.row()));
    rowChanged(index.row());
    return true;
}

void OrderListModel::setLines(int row, std::vector<OrderLine> lines) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    Order& order = entries_[std::size_t(row)].order;
    order.items = {};
    for (std::size_t k = 0; k < lines.size() && k < order.items.size(); ++k) {
        order.items[k] = lines[k].name;
    }
    order.lines = std::move(lines);
    rowChanged(row);
}

void OrderListModel::rowChanged(int row) {
    // The whole row is reported because one edit can change the state as well: emptying the name
    // of an unprinted row turns 未印刷 into 要確認.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

bool OrderListModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) {
        return false;
    }
    // The signal takes the last row inclusively, while erase takes an exclusive end: row 3 with
    // count 2 announces rows 3 to 4 and erases up to index 5.
    beginRemoveRows({}, row, row + count - 1);
    entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
    postalNotes_.erase(postalNotes_.begin() + row, postalNotes_.begin() + row + count);
    endRemoveRows();
    return true;
}

void OrderListModel::removeRowList(QList<int> rows) {
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (qsizetype at = 0; at < rows.size();) {
        qsizetype end = at + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] - 1) {
            ++end;
        }
        removeRows(rows[end - 1], int(end - at));
        at = end;
    }
}

void OrderListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    const auto key = [this, column](std::size_t row) {
        const OrderListEntry& entry = entries_[row];
        if (column == Check) {
            return entry.checked ? u"1"_s : u"0"_s;
        }
        return column == State ? stateText(int(row)) : cellText(entry, column);
    };
    std::vector<std::size_t> rows(entries_.size());
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        const int compared = column == OrderNumber ? compareOrderNumbers(key(a), key(b))
                                                   : QString::localeAwareCompare(key(a), key(b));
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<OrderListEntry> entries;
    std::vector<QString> notes;
    std::vector<int> newRowOf(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        entries.push_back(std::move(entries_[rows[k]]));
        notes.push_back(std::move(postalNotes_[rows[k]]));
        newRowOf[rows[k]] = int(k);
    }
    entries_ = std::move(entries);
    postalNotes_ = std::move(notes);
    QModelIndexList after;
    for (const QModelIndex& old : before) {
        after.append(index(newRowOf[std::size_t(old.row())], old.column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void OrderListModel::setEntries(std::vector<OrderListEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    // The notes need their full length before refreshPostal writes to them by index.
    postalNotes_.assign(entries_.size(), QString());
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        refreshPostal(row);
    }
    endResetModel();
}

void OrderListModel::addOrders(const std::vector<Order>& orders) {
    if (orders.empty()) {
        return;
    }
    QSet<QString> numbers;
    for (const OrderListEntry& entry : entries_) {
        if (!entry.order.orderNumber.isEmpty()) {
            numbers.insert(entry.order.orderNumber);
        }
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + int(orders.size()) - 1);
    for (const Order& order : orders) {
        OrderListEntry entry;
        entry.order = order;
        if (!order.orderNumber.isEmpty()) {
            entry.duplicate = numbers.contains(order.orderNumber);
            entry.checked = !entry.duplicate;
            numbers.insert(order.orderNumber);
        }
        entries_.push_back(std::move(entry));
        postalNotes_.emplace_back();
        refreshPostal(entries_.size() - 1);
    }
    endInsertRows();
}

void OrderListModel::clear() {
    setEntries({});
}

void OrderListModel::setAllChecked(bool checked) {
    for (OrderListEntry& entry : entries_) {
        entry.checked = checked;
    }
    if (!entries_.empty()) {
        // The check box column is enough here, since the state does not depend on the check.
        Q_EMIT dataChanged(index(0, Check), index(rowCount() - 1, Check));
    }
}

QList<int> OrderListModel::checkedRows() const {
    QList<int> rows;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].checked) {
            rows.append(int(row));
        }
    }
    return rows;
}

void OrderListModel::markPrinted(const QList<int>& rows) {
    for (const int row : rows) {
        OrderListEntry& entry = entries_.at(std::size_t(row));
        entry.printed = true;
        entry.checked = false;
    }
    changedRows(rows);
}

bool OrderListModel::anyOrderNumber() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const OrderListEntry& entry) {
        return !entry.order.orderNumber.isEmpty();
    });
}

void OrderListModel::markExported(const QList<int>& rows) {
    for (const int row : rows) {
        entries_.at(std::size_t(row)).exported = true;
    }
    changedRows(rows);
}

std::vector<int> OrderListModel::setTrackingNumbers(
    const std::vector<std::pair<QString, QString>>& numbers) {
    std::vector<int> taken;
    QList<int> changed;
    for (const auto& [orderNumber, trackingNumber] : numbers) {
        int rows = 0;
        for (std::size_t row = 0; row < entries_.size(); ++row) {
            OrderListEntry& entry = entries_[row];
            if (orderNumber.isEmpty() || entry.order.orderNumber.trimmed() != orderNumber) {
                continue;
            }
            ++rows;
            if (entry.trackingNumber != trackingNumber) {
                entry.trackingNumber = trackingNumber;
                changed.append(int(row));
            }
        }
        taken.push_back(rows);
    }
    changedRows(changed);
    return taken;
}

void OrderListModel::changedRows(const QList<int>& rows) {
    if (rows.isEmpty()) {
        return;
    }
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end());
    Q_EMIT dataChanged(index(*lowest, 0), index(*highest, ColumnCount - 1));
}

void OrderListModel::setPrintNotes(const QList<int>& rows, const QStringList& notes) {
    QList<int> changed;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        OrderListEntry& entry = entries_.at(std::size_t(rows.at(k)));
        if (entry.printNote != notes.at(k)) {
            entry.printNote = notes.at(k);
            changed.append(rows.at(k));
        }
    }
    changedRows(changed);
}

void OrderListModel::setPostalCheck(PostalCheck check) {
    postalCheck_ = std::move(check);
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        refreshPostal(row);
    }
    if (!entries_.empty()) {
        Q_EMIT dataChanged(index(0, State), index(rowCount() - 1, State));
    }
}

void OrderListModel::refreshPostal(std::size_t row) {
    // While no check is set, the note stays empty and the row is judged by its own fields and the
    // address warning.
    postalNotes_[row] = postalCheck_ ? postalCheck_(entries_[row].order.destination) : QString();
}

QStringList OrderListModel::problems(int row) const {
    const OrderListEntry& entry = entries_.at(std::size_t(row));
    const Destination& to = entry.order.destination;
    QStringList found;
    for (const auto& [text, missing] : {std::pair{u"郵便番号がありません"_s, to.zip.isEmpty()},
                                        std::pair{u"住所がありません"_s, to.add1.isEmpty()},
                                        std::pair{u"お名前がありません"_s, to.name.isEmpty()},
                                        std::pair{u"電話番号がありません"_s, to.tel.isEmpty()}}) {
        if (missing) {
            found.append(text);
        }
    }
    const QString warning = addressWarning(to.add1);
    if (!warning.isEmpty()) {
        found.append(warning);
    }
    const QString& postal = postalNotes_.at(std::size_t(row));
    if (!postal.isEmpty()) {
        found.append(postal);
    }
    if (!entry.printNote.isEmpty()) {
        found.append(entry.printNote);
    }
    return found;
}

QString OrderListModel::stateText(int row) const {
    const OrderListEntry& entry = entries_.at(std::size_t(row));
    if (!entry.trackingNumber.isEmpty()) {
        return u"発送済"_s;
    }
    if (entry.exported) {
        return u"送り状データ済"_s;
    }
    if (entry.printed) {
        return entry.printNote.isEmpty() ? u"印刷済"_s : u"要確認"_s;
    }
    if (entry.duplicate) {
        return u"重複"_s;
    }
    return problems(row).isEmpty() ? u"未印刷"_s : u"要確認"_s;
}

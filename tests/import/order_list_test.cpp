// The order list's table and its file: duplicates, states, sorting, printed marks, and the file
// that brings the list back.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "import/order_list/order_list_file.h"
#include "import/order_list/order_list_model.h"
#include "tests/support/qstring_printer.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds an order that raises no complaint until a test spoils one field: the address is under the
// 40-character limit, a telephone is filled in, and only the third item is empty. The destination
// is filled in the order zip, first address, second address, name, telephone.
Order order(const QString& number, const QString& name, const QString& zip = u"100-0001"_s) {
    Order made;
    made.orderNumber = number;
    made.destination = {zip, u"東京都千代田区千代田1-1"_s, u"ビル2F"_s, name, u"03-0000-0000"_s};
    made.items = {u"紅茶"_s, u"クッキー"_s, QString()};
    return made;
}

// Reads the cells through index() and data() with the default display role, so a test compares the
// text a view would show, in the current row order.
QStringList column(const OrderListModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.index(row, column).data().toString());
    }
    return texts;
}

TEST(OrderListModel, AnOrderNumberAlreadyListedIsMarkedAndLeftUnchecked) {
    OrderListModel model;
    // Row 2 repeats row 0 inside one batch, and the next call opens with a repeat of row 1, so the
    // lookup has to cover the batch itself as well as the rows from earlier calls. The two orders
    // with an empty number stay unprinted and checked: no number is never a duplicate of no
    // number.
    model.addOrders({order(u"1"_s, u"山田"_s), order(u"2"_s, u"佐藤"_s), order(u"1"_s, u"山田"_s)});
    model.addOrders({order(u"2"_s, u"佐藤"_s), order({}, u"中村"_s), order({}, u"中村"_s)});
    EXPECT_EQ(
        column(model, OrderListModel::State),
        (QStringList{u"未印刷"_s, u"未印刷"_s, u"重複"_s, u"重複"_s, u"未印刷"_s, u"未印刷"_s}));
    EXPECT_EQ(model.checkedRows(), (QList<int>{0, 1, 4, 5}));
}

TEST(OrderListModel, StateSaysWhatNeedsChecking) {
    OrderListModel model;
    Order noTel = order({}, u"山田"_s);
    noTel.destination.tel.clear();
    Order longAddress = order({}, u"佐藤"_s);
    longAddress.destination.add1 = QString(41, u'東');
    Order fits = order({}, u"中村"_s);
    fits.destination.add1 = QString(40, u'東');
    model.addOrders({noTel, longAddress, fits, order({}, u"伊藤"_s, u"999-9999"_s)});
    EXPECT_EQ(column(model, OrderListModel::State),
              (QStringList{u"要確認"_s, u"要確認"_s, u"未印刷"_s, u"未印刷"_s}));
    EXPECT_EQ(model.problems(0), QStringList{u"電話番号がありません"_s});

    // Once the dictionary is there, a code that names another place is reported too.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setPostalCheck([](const Destination& to) {
        return to.zip == u"999-9999"_s ? u"郵便番号 999-9999 は見つかりません"_s : QString();
    });
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.stateText(3), u"要確認"_s);
    EXPECT_EQ(model.problems(3), QStringList{u"郵便番号 999-9999 は見つかりません"_s});

    // Mending the cell mends the state; printed wins over what the order itself lacks.
    EXPECT_TRUE(model.setData(model.index(0, OrderListModel::Telephone), u"03-1"_s));
    EXPECT_EQ(model.stateText(0), u"未印刷"_s);
    model.markPrinted({1, 3});
    EXPECT_EQ(column(model, OrderListModel::State),
              (QStringList{u"未印刷"_s, u"印刷済"_s, u"未印刷"_s, u"印刷済"_s}));
    EXPECT_EQ(model.checkedRows(), (QList<int>{0, 2}));

    // A printed slip with a text off its paper needs checking; a later clean print clears it.
    changed.clear();
    model.setPrintNotes({1, 3}, {u"用紙に収まりません: おところ①"_s, QString()});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.stateText(1), u"要確認"_s);
    EXPECT_EQ(model.problems(1).last(), u"用紙に収まりません: おところ①"_s);
    model.setPrintNotes({1}, {QString()});
    EXPECT_EQ(model.stateText(1), u"印刷済"_s);
}

TEST(OrderListModel, EditsSortsAndRemovesRows) {
    OrderListModel model;
    model.addOrders({order(u"3"_s, u"う"_s, u"300-0000"_s), order(u"1"_s, u"あ"_s, u"100-0000"_s),
                     order(u"2"_s, u"い"_s, u"200-0000"_s)});
    EXPECT_TRUE(
        model.setData(model.index(1, OrderListModel::Check), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(2, OrderListModel::Item), u"緑茶"_s));
    EXPECT_FALSE(model.flags(model.index(0, OrderListModel::State)) & Qt::ItemIsEditable);

    // The codes 300, 100, 200 sort to あ, い, う. The edited item and the cleared check must travel
    // with their rows: あ was unchecked as row 1 and is now row 0, which leaves 1 and 2 checked.
    model.sort(OrderListModel::Zip);
    EXPECT_EQ(column(model, OrderListModel::Name), (QStringList{u"あ"_s, u"い"_s, u"う"_s}));
    EXPECT_EQ(column(model, OrderListModel::Item), (QStringList{u"紅茶"_s, u"緑茶"_s, u"紅茶"_s}));
    EXPECT_EQ(model.checkedRows(), (QList<int>{1, 2}));
    model.sort(OrderListModel::Name, Qt::DescendingOrder);
    EXPECT_EQ(column(model, OrderListModel::Name), (QStringList{u"う"_s, u"い"_s, u"あ"_s}));
    // Unchecked comes first, so あ leads. う and い tie and keep the order of the descending name
    // sort, which needs a stable sort.
    model.sort(OrderListModel::Check);
    EXPECT_EQ(column(model, OrderListModel::Name), (QStringList{u"あ"_s, u"う"_s, u"い"_s}));

    // Both numbers mean rows as they stand before the call, in whatever order they are given: 2 is
    // い and 0 is あ. Taking out row 0 first and then row 2 would miss い.
    model.removeRowList({2, 0});
    EXPECT_EQ(column(model, OrderListModel::Name), QStringList{u"う"_s});
    model.setAllChecked(false);
    EXPECT_TRUE(model.checkedRows().isEmpty());
}

TEST(OrderListFile, TheListComesBackAsItWasSaved) {
    std::vector<OrderListEntry> entries{
        {.order = order(u"1"_s, u"山田 😀"_s), .checked = false, .printed = true},
        {.order = order(u"1"_s, u"山田"_s), .checked = false, .duplicate = true},
        {.order = Order{}, .checked = true},
    };
    entries[0].order.amount = u"1200"_s;
    entries[0].order.items[2] = u"三つ目"_s;
    const QByteArray bytes = formatOrderList(entries);
    EXPECT_TRUE(bytes.contains("山田 😀")) << "UTF-8, not escaped";
    EXPECT_EQ(parseOrderList(bytes, u"list.json"_s), entries);
    // An empty list is a valid file and reads back as no entries, not as an error.
    EXPECT_TRUE(parseOrderList(formatOrderList({}), u"list.json"_s).empty());
}

TEST(OrderListFile, AFileThatIsNoListIsReportedByName) {
    // Each input fails at a different level: no JSON, orders that are no array, a root that is no
    // object, an entry that is no object, and a version that is refused although its orders are
    // well formed.
    for (const QByteArray& bytes :
         {QByteArray("not json"), QByteArray("{\"orders\": 3}"), QByteArray("[]"),
          QByteArray("{\"orders\": [1]}"), QByteArray("{\"version\": 9, \"orders\": []}")}) {
        try {
            parseOrderList(bytes, u"rivo_order_list.json"_s);
            // Reached only when parsing returned normally; an exception other than AppError leaves
            // the catch and fails the test as well.
            ADD_FAILURE() << bytes.toStdString();
        } catch (const AppError& error) {
            EXPECT_TRUE(error.message().startsWith(u"rivo_order_list.json "_s))
                << error.message().toStdString();
        }
    }
}

}  // namespace

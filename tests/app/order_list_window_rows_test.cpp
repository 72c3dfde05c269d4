// The order list window's rows: a row into the main window's fields and back, its items and
// cells edited, the order number column, sorting, checking all and deleting rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "app/column_mapping_dialog.h"
#include "app/limited_line_edit.h"
#include "app/order_list_window.h"
#include "app/slip_preview_dialog.h"
#include "controls/num_edit.h"
#include "import/order_list/order_list_model.h"
#include "tests/app/order_list_window_test.h"
#include "tests/support/modal.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/small_file_system.h"
#include "tests/support/started_window_test.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST_F(OrderListWindowTest, EnterOnARowFillsTheDestinationFields) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    QTableView* table = list.Table_Orders;
    table->setFocus();
    table->setCurrentIndex(list.model().index(1, OrderListModel::Name));
    QTest::keyClick(table->viewport(), Qt::Key_Return);
    EXPECT_EQ(form->Edit_Zip->text(), u"530-0001"_s);
    EXPECT_EQ(form->Edit_Add1->text(), u"大阪府大阪市北区梅田1-1-1"_s);
    EXPECT_EQ(form->Edit_Custo1->text(), u"佐藤 花子"_s);
    EXPECT_EQ(form->Edit_tel->text(), u"06-0000-0002"_s);

    const QRect cell = table->visualRect(list.model().index(2, OrderListModel::Address1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form->Edit_Custo1->text(), u"中村 美咲"_s);
}

TEST_F(OrderListWindowTest, ARowsItemsAndAmountsComeIntoTheWindowAndGoBackWithTheDestination) {
    const QString csv = folder.filePath(u"goods.csv"_s);
    writeBytes(csv,
               "注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号,商品名,数量,"
               "単価,送料\n"
               "1001,105-0011,東京都港区芝公園4-2-8,鈴木 一郎,03-1111-2222,ガラスのペン立て,1,"
               "2200,370\n"
               "1002,100-0001,東京都千代田区千代田1-1,高橋 二郎,03-3333-4444,藍染コースター,3,"
               "880,370\n"
               "1002,,,,,ギフト包装,1,220,\n"
               "1003,530-0001,大阪府大阪市北区梅田1-1-1,田中 三郎,06-0000-0003,,,,\n");
    // The previous order's goods, typed into the window.
    form->Edit_G1->setText(u"手ぬぐい(桜柄)"_s);
    form->NumEdit_1->setText(u"2"_s);
    form->NumEdit_2->setText(u"1320"_s);
    form->NumEdit_11->setText(u"370"_s);
    form->NumEdit_Change();
    const auto goods = [this] {
        return QStringList{form->Edit_G1->text(),   form->Edit_G2->text(),
                           form->NumEdit_1->Text(), form->NumEdit_2->Text(),
                           form->NumEdit_3->Text(), form->NumEdit_11->Text(),
                           form->NumEdit_12->Text()};
    };
    const QStringList typed = goods();
    ASSERT_EQ(typed, (QStringList{u"手ぬぐい(桜柄)"_s, u""_s, u"2"_s, u"1320"_s, u"2640"_s,
                                  u"370"_s, u"3010"_s}));
    OrderListWindow& list = openList();
    openCsv(list, csv);
    ASSERT_EQ(list.model().rowCount(), 3);
    QTableView* table = list.Table_Orders;
    const auto choose = [&](int row) {
        table->setFocus();
        table->setCurrentIndex(list.model().index(row, OrderListModel::Name));
        QTest::keyClick(table->viewport(), Qt::Key_Return);
    };

    // One item: its quantity and price, the amount worked out as when typed.
    choose(0);
    EXPECT_EQ(form->Edit_Custo1->text(), u"鈴木 一郎"_s);
    EXPECT_EQ(goods(), (QStringList{u"ガラスのペン立て"_s, u""_s, u"1"_s, u"2200"_s, u"2200"_s,
                                    u"370"_s, u"2570"_s}));
    // 元に戻す takes the goods back with the destination.
    QTest::mouseClick(form->BitBtn_Undo, Qt::LeftButton);
    EXPECT_EQ(form->Edit_Custo1->text(), u""_s);
    EXPECT_EQ(goods(), typed);

    // Several items: the order's amount alone.
    choose(1);
    EXPECT_EQ(goods(), (QStringList{u"藍染コースター"_s, u"ギフト包装"_s, u""_s, u""_s, u"2860"_s,
                                    u"370"_s, u"3230"_s}));
    // An order without goods leaves them as they are.
    const QStringList before = goods();
    choose(2);
    EXPECT_EQ(form->Edit_Custo1->text(), u"田中 三郎"_s);
    EXPECT_EQ(goods(), before);
    QTest::mouseClick(form->BitBtn_Undo, Qt::LeftButton);
    EXPECT_EQ(form->Edit_Custo1->text(), u"高橋 二郎"_s);
    EXPECT_EQ(goods(), before);
}

TEST_F(OrderListWindowTest, TheOrderNumberColumnShowsWhenARowHasOneAndSortsAsNumbers) {
    OrderListWindow& list = openList();
    list.addMails(u"〒100-0001\n東京都千代田区千代田1-1\n山田 太郎\nTEL 03-0000-0000\n"_s);
    ASSERT_EQ(list.model().rowCount(), 1);
    EXPECT_TRUE(list.Table_Orders->isColumnHidden(OrderListModel::OrderNumber));

    const QString csv = folder.filePath(u"numbers.csv"_s);
    writeBytes(csv,
               "注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号\n"
               "1000,100-0001,東京都千代田区千代田1-1,一,03-0000-0001\n"
               "20,100-0001,東京都千代田区千代田1-2,二,03-0000-0002\n"
               "999,100-0001,東京都千代田区千代田1-3,三,03-0000-0003\n");
    openCsv(list, csv);
    EXPECT_FALSE(list.Table_Orders->isColumnHidden(OrderListModel::OrderNumber));
    EXPECT_EQ(list.model().headerData(OrderListModel::OrderNumber, Qt::Horizontal).toString(),
              u"注文番号"_s);
    QHeaderView* header = list.Table_Orders->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(OrderListModel::OrderNumber) + 5,
                             header->height() / 2));
    EXPECT_EQ(column(list, OrderListModel::OrderNumber),
              (QStringList{u""_s, u"20"_s, u"999"_s, u"1000"_s}));

    // Gone again with the last row that had one.
    list.Table_Orders->selectRow(1);
    QItemSelection numbered(list.model().index(1, 0), list.model().index(3, 0));
    list.Table_Orders->selectionModel()->select(
        numbered, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    prompter.answers = {true};
    QTest::mouseClick(list.Button_Delete, Qt::LeftButton);
    ASSERT_EQ(list.model().rowCount(), 1);
    EXPECT_TRUE(list.Table_Orders->isColumnHidden(OrderListModel::OrderNumber));
}

TEST_F(OrderListWindowTest, CellsAreEditedWithTheFieldsEntryLimitsAndTheEditIsKept) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    QTableView* table = list.Table_Orders;
    table->setFocus();
    table->setCurrentIndex(list.model().index(0, OrderListModel::Name));
    QTest::keyClick(table->viewport(), Qt::Key_F2);
    auto* editor = qobject_cast<LimitedLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->entryLimit(), 80);
    editor->selectAll();
    QTest::keyClicks(editor, u"Jiro Yamada"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the edit in once the key is handled.
    EXPECT_TRUE(QTest::qWaitFor([&list] {
        return list.model().index(0, OrderListModel::Name).data().toString() == u"Jiro Yamada"_s;
    }));

    form->close();
    form.reset();
    startOnPdfPrinter();
    EXPECT_EQ(openList().model().index(0, OrderListModel::Name).data().toString(),
              u"Jiro Yamada"_s);
}

TEST_F(OrderListWindowTest, AnOrdersItemsAreShownAndEditedWithTheirFiguresAndKept) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    list.Table_Orders->setCurrentIndex(list.model().index(0, OrderListModel::Name));
    whenModal<QDialog>([](QDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>(u"Table_Items"_s);
        ASSERT_NE(table, nullptr);
        ASSERT_GE(table->rowCount(), 1);
        // A second item at the reduced rate.
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(u"緑茶"_s));
        table->setItem(row, 1, new QTableWidgetItem(u"3"_s));
        table->setItem(row, 2, new QTableWidgetItem(u"1,080"_s));
        auto* rate = new QComboBox(table);
        rate->addItems({u"10%"_s, u"8%"_s});
        rate->setCurrentIndex(1);
        table->setCellWidget(row, 3, rate);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"Button_ItemsOk"_s), Qt::LeftButton);
    });
    QTest::mouseClick(list.Button_Items, Qt::LeftButton);
    const Order& order = list.model().entries().at(0).order;
    ASSERT_GE(order.lines.size(), 2u);
    EXPECT_EQ(order.lines.back(), (OrderLine{u"緑茶"_s, u"3"_s, u"1080"_s, {}, 8}));
    EXPECT_EQ(order.items[order.lines.size() - 1], u"緑茶"_s);

    form->close();
    form.reset();
    startOnPdfPrinter();
    EXPECT_EQ(openList().model().entries().at(0).order.lines.back().taxRate, 8);
}

TEST_F(OrderListWindowTest, RowsAreSortedByAHeaderClickCheckedAllAndDeletedWithTheDeleteKey) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    QHeaderView* header = list.Table_Orders->horizontalHeader();
    const auto clickHeader = [header](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickHeader(OrderListModel::Telephone);
    EXPECT_EQ(column(list, OrderListModel::Telephone),
              (QStringList{u"03-0000-0001"_s, u"06-0000-0002"_s, u"092-000-0003"_s}));
    clickHeader(OrderListModel::Telephone);
    EXPECT_EQ(column(list, OrderListModel::Telephone),
              (QStringList{u"092-000-0003"_s, u"06-0000-0002"_s, u"03-0000-0001"_s}));

    QTest::mouseClick(list.Button_CheckNone, Qt::LeftButton);
    EXPECT_TRUE(list.model().checkedRows().isEmpty());
    QTest::mouseClick(list.Button_CheckAll, Qt::LeftButton);
    EXPECT_EQ(list.model().checkedRows(), (QList<int>{0, 1, 2}));

    QTableView* table = list.Table_Orders;
    const QRect cell = table->visualRect(list.model().index(1, OrderListModel::State));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    prompter.answers = {true};
    QTest::keyClick(table->viewport(), Qt::Key_Delete);
    EXPECT_EQ(prompter.questions.last(), u"1行を削除しますか?"_s);
    EXPECT_EQ(column(list, OrderListModel::Name), (QStringList{u"中村 美咲"_s, u"山田 太郎"_s}));
}

}  // namespace

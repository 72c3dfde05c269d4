// The order list window driven by keys and clicks: F9 opens it, a shop export fills it, the
// checked rows print as one job in the list's order, and the list outlives the window.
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
#include "import/order_list/order_list_file.h"
#include "import/order_list/order_list_model.h"
#include "tests/support/file_events.h"
#include "tests/support/generated_orders.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/small_file_system.h"
#include "tests/support/started_window_test.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class OrderListWindowTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        startOnPdfPrinter();
    }

    // The main window with the sideways naga 3 envelope on the PDF printer.
    void startOnPdfPrinter() {
        start();
        choose(4);
        form->Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
        form->SpeedButton_PRNSETClick();
        ASSERT_TRUE(printer.pdfIsCurrent());
    }

    // F9 from the postal code field, as the operator presses it.
    OrderListWindow& openList() {
        QTest::keyClick(form->Edit_Zip, Qt::Key_F9);
        auto* list = form->findChild<OrderListWindow*>();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        return *list;
    }

    void openCsv(OrderListWindow& list, const QString& path) {
        list.setFileChooser([path] { return path; });
        QTest::mouseClick(list.Button_OpenCsv, Qt::LeftButton);
    }

    QStringList column(const OrderListWindow& list, int column) const {
        QStringList texts;
        for (int row = 0; row < list.model().rowCount(); ++row) {
            texts.append(list.model().index(row, column).data().toString());
        }
        return texts;
    }

    // Space on the row's check box cell, as the operator unchecks it from the keyboard.
    void toggleCheck(OrderListWindow& list, int row) {
        QTableView* table = list.Table_Orders;
        const QModelIndex cell = list.model().index(row, OrderListModel::Check);
        table->setFocus();
        table->setCurrentIndex(cell);
        QTest::keyClick(table->viewport(), Qt::Key_Space);
    }

    QStringList pageNames(const QString& pdf) const {
        QStringList names(pdfPageCount(pdf));
        for (const PdfWord& word : readPdfWords(pdf)) {
            for (const QString& family : {u"山田"_s, u"佐藤"_s, u"中村"_s}) {
                if (word.text == family && word.page >= 1 && word.page <= names.size()) {
                    names[word.page - 1] += family;
                }
            }
        }
        return names;
    }

    QString pdfPath() const { return folder.filePath(u"list.pdf"_s); }
};

TEST_F(OrderListWindowTest, F9OpensTheListOnceWithItsButtonReady) {
    EXPECT_EQ(form->SpeedButton_F[8]->text(), u"一括印刷"_s);
    EXPECT_EQ(form->SpeedButton_F[8]->toolTip(), u"複数の注文をまとめて印刷します"_s);
    EXPECT_TRUE(form->SpeedButton_F[8]->isEnabled());
    OrderListWindow& list = openList();
    EXPECT_FALSE(list.isModal());
    QTest::mouseClick(form->SpeedButton_F[8], Qt::LeftButton);
    EXPECT_EQ(form->findChildren<OrderListWindow*>().size(), 1);
}

TEST_F(OrderListWindowTest, PrintsTheCheckedRowsInListOrderAndKeepsTheListForTheNextStart) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    ASSERT_EQ(column(list, OrderListModel::Name),
              (QStringList{u"山田 太郎"_s, u"佐藤 花子"_s, u"中村 美咲"_s}));
    EXPECT_EQ(column(list, OrderListModel::Item), (QStringList{u"紅茶"_s, u"緑茶"_s, u"麦茶"_s}));
    toggleCheck(list, 1);
    ASSERT_EQ(list.model().checkedRows(), (QList<int>{0, 2}));

    location->answer = pdfPath();
    prompter.answers = {true};
    QTest::mouseClick(list.Button_Print, Qt::LeftButton);
    EXPECT_EQ(prompter.questions.last(),
              u"長３封筒(横) 2件を「PDFファイルに保存」で印刷しますか?"_s);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
    EXPECT_EQ(pageNames(pdfPath()), (QStringList{u"山田"_s, u"中村"_s}));
    // The save dialog suggested a name with the count of orders; the window tells where the PDF
    // went, as after a single slip.
    ASSERT_FALSE(location->suggestions.isEmpty());
    EXPECT_TRUE(QFileInfo(location->suggestions.last()).fileName().contains(u"_2件_"_s))
        << location->suggestions.last().toStdString();
    EXPECT_EQ(form->Panel_HelpMess->text(),
              u"PDFファイルを保存しました: %1"_s.arg(QDir::toNativeSeparators(pdfPath())));
    EXPECT_EQ(column(list, OrderListModel::State),
              (QStringList{u"印刷済"_s, u"未印刷"_s, u"印刷済"_s}));
    EXPECT_EQ(list.model().checkedRows(), QList<int>{});

    // Closing the program and starting it again brings the list back, printed marks included.
    form->close();
    form.reset();
    startOnPdfPrinter();
    OrderListWindow& again = openList();
    EXPECT_EQ(column(again, OrderListModel::Name),
              (QStringList{u"山田 太郎"_s, u"佐藤 花子"_s, u"中村 美咲"_s}));
    EXPECT_EQ(column(again, OrderListModel::State),
              (QStringList{u"印刷済"_s, u"未印刷"_s, u"印刷済"_s}));

    // Until it is cleared, after a question.
    prompter.answers = {false};
    QTest::mouseClick(again.Button_Clear, Qt::LeftButton);
    EXPECT_EQ(prompter.questions.last(), u"一覧をクリアしますか?"_s);
    EXPECT_EQ(again.model().rowCount(), 3);
    prompter.answers = {true};
    QTest::mouseClick(again.Button_Clear, Qt::LeftButton);
    EXPECT_EQ(again.model().rowCount(), 0);
    form->close();
    form.reset();
    startOnPdfPrinter();
    EXPECT_EQ(openList().model().rowCount(), 0);
}

// A disk that fills up while the batch's PDF is written: the earlier PDF stays, the reason is
// shown, and no row is marked printed.
TEST_F(OrderListWindowTest, ABatchOnAFullDiskKeepsTheEarlierPdfAndMarksNothingPrinted) {
    const SmallFileSystem disk(4 * 1024 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a file system of its own can only be mounted as root";
    }
    const QString target = disk.filePath(u"list.pdf"_s);
    const QByteArray earlier = "%PDF-1.4 the earlier, whole file\n";
    writeBytes(target, earlier);
    disk.fillLeaving(4096);
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    location->answer = target;
    prompter.answers = {true};
    QTest::mouseClick(list.Button_Print, Qt::LeftButton);
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.first().contains(u"ディスクの空き容量が足りません"_s))
        << prompter.errors.first().toStdString();
    EXPECT_EQ(contentOf(target), earlier);
    EXPECT_EQ(column(list, OrderListModel::State),
              (QStringList{u"未印刷"_s, u"未印刷"_s, u"未印刷"_s}));
    EXPECT_FALSE(form->Panel_HelpMess->text().contains(u"保存しました"_s));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"filler"_s, u"list.pdf"_s}));
}

TEST_F(OrderListWindowTest, ACartExportWithChargeRowsGivesOneRowAnOrder) {
    OrderListWindow& list = openList();
    EXPECT_EQ(list.Button_OpenCsv->text(), u"CSVを開く…"_s);
    openCsv(list, testDataPath(u"exports/hosted_cart_sales_fee_rows_cp932.csv"_s));
    // Seven rows of two orders: the shipping, fee and coupon rows print no envelope, and the
    // spreadsheet's apostrophes are gone.
    EXPECT_EQ(column(list, OrderListModel::Name), (QStringList{u"大野 健二"_s, u"西田 詩織"_s}));
    EXPECT_EQ(column(list, OrderListModel::Zip), (QStringList{u"870-0021"_s, u"020-0022"_s}));
    EXPECT_EQ(column(list, OrderListModel::Telephone),
              (QStringList{u"097-532-4480"_s, u"019-623-0914"_s}));
    EXPECT_EQ(column(list, OrderListModel::Item),
              (QStringList{u"ゆず胡椒 青 80g"_s, u"南部鉄器 鍋敷き"_s}));
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
}

TEST_F(OrderListWindowTest, DeliveryNotesAreNumberedFromTheWindowsNumberOn) {
    choose(6);
    form->Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
    form->SpeedButton_PRNSETClick();
    form->NumEdit_ASlipno->setText(u"41"_s);
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    location->answer = pdfPath();
    prompter.answers = {true};
    QTest::mouseClick(list.Button_Print, Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(pdfPath()), 3);
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"44"_s);
}

TEST_F(OrderListWindowTest, CancellingTheProgressAtAnyMomentPrintsNothing) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    // The file is named before the progress shows, so nothing stands over the save dialog.
    bool progressWhileNaming = true;
    location->whileChoosing = [&progressWhileNaming] {
        const QWidgetList shown = QApplication::topLevelWidgets();
        progressWhileNaming = std::any_of(shown.begin(), shown.end(), [](QWidget* window) {
            return qobject_cast<QProgressDialog*>(window) != nullptr;
        });
    };
    // 中止 as soon as the box shows, and once every page is drawn, while the job is finished.
    for (const bool atEnd : {false, true}) {
        location->answer = pdfPath();
        prompter.answers = {true};
        bool pressed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&pressed, atEnd] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(shown);
                if (progress != nullptr && progress->isVisible() && !pressed &&
                    (!atEnd || progress->value() == progress->maximum())) {
                    pressed = true;
                    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
                }
            }
        });
        watch.start(0);
        QTest::mouseClick(list.Button_Print, Qt::LeftButton);
        watch.stop();
        EXPECT_TRUE(pressed) << atEnd;
        EXPECT_FALSE(progressWhileNaming) << atEnd;
        EXPECT_FALSE(QFile::exists(pdfPath())) << atEnd;
        EXPECT_EQ(column(list, OrderListModel::State),
                  (QStringList{u"未印刷"_s, u"未印刷"_s, u"未印刷"_s}));
        EXPECT_EQ(list.model().checkedRows(), (QList<int>{0, 1, 2}));
        EXPECT_EQ(list.Label_Summary->text(), u"印刷を中止しました。何も印刷していません"_s);
    }
}

TEST_F(OrderListWindowTest, TheListIsWrittenOnceAfterEachAction) {
    const QString csv = folder.filePath(u"orders.csv"_s);
    writeBytes(csv, generatedOrders(1000));
    // A list kept from before: the first write of a new file is made in one step that is not
    // counted.
    writeBytes(folder.filePath(kOrderListFileName.toString()), formatOrderList({}));
    FileEvents events(folder.path(), kOrderListFileName.toString());
    OrderListWindow& list = openList();
    events.collect();
    openCsv(list, csv);
    ASSERT_EQ(list.model().rowCount(), 1000);
    events.collect();
    EXPECT_EQ(events.writes, 1) << "file opened";

    location->answer = pdfPath();
    prompter.answers = {true};
    QTest::mouseClick(list.Button_Print, Qt::LeftButton);
    ASSERT_EQ(pdfPageCount(pdfPath()), 1000);
    events.collect();
    EXPECT_EQ(events.writes, 1) << "1,000 rows printed";
    EXPECT_EQ(column(list, OrderListModel::State).count(u"印刷済"_s), 1000);

    // Every other row of the first 500 (250 runs of one row) and the last 10 (one run).
    QItemSelection chosen;
    for (int row = 0; row < 500; row += 2) {
        chosen.select(list.model().index(row, 0), list.model().index(row, 0));
    }
    chosen.select(list.model().index(990, 0), list.model().index(999, 0));
    list.Table_Orders->selectionModel()->select(
        chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    prompter.answers = {true};
    QTest::keyClick(list.Table_Orders->viewport(), Qt::Key_Delete);
    EXPECT_EQ(prompter.questions.last(), u"260行を削除しますか?"_s);
    events.collect();
    EXPECT_EQ(events.writes, 1) << "260 rows deleted";
    ASSERT_EQ(list.model().rowCount(), 740);
    const QStringList names = column(list, OrderListModel::Name);
    EXPECT_EQ(names.first(), u"山田2郎"_s);
    EXPECT_EQ(names.at(249), u"山田500郎"_s);
    EXPECT_EQ(names.last(), u"山田990郎"_s);

    // What is written is what the list shows.
    form->close();
    form.reset();
    startOnPdfPrinter();
    EXPECT_EQ(column(openList(), OrderListModel::Name), names);
}

TEST_F(OrderListWindowTest, TheMappingDialogMapsAnUnknownExportAndIsRememberedForItsHeaders) {
    OrderListWindow& list = openList();
    // 管理No, 受取人, 住まい, 連絡, 品物: the list of a field names them after "（なし）".
    whenModal<ColumnMappingDialog>([](ColumnMappingDialog& dialog) {
        const auto pick = [&dialog](MappedField field, int header) {
            QComboBox* box = dialog.columnLists(field).front();
            box->setFocus();
            for (int k = 0; k < header; ++k) {
                QTest::keyClick(box, Qt::Key_Down);
            }
        };
        // Without an address or a name the dialog says what is missing and stays.
        QTest::mouseClick(dialog.Button_OK, Qt::LeftButton);
        EXPECT_EQ(dialog.Label_Problem->text(), u"住所の列を選んでください"_s);
        EXPECT_EQ(dialog.Table_Rows->horizontalHeaderItem(1)->text(), u"受取人"_s);
        pick(MappedField::OrderNumber, 1);
        pick(MappedField::Name, 2);
        pick(MappedField::Address, 3);
        pick(MappedField::Telephone, 4);
        pick(MappedField::Item, 5);
        QTest::mouseClick(dialog.Button_OK, Qt::LeftButton);
    });
    openCsv(list, testDataPath(u"orders/unknown_headers.csv"_s));
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
    EXPECT_EQ(column(list, OrderListModel::Name).value(0), u"高橋 誠"_s);
    EXPECT_EQ(column(list, OrderListModel::Item).value(0), u"茶葉"_s);
    const int first = list.model().rowCount();
    EXPECT_TRUE(QFile::exists(folder.filePath(u"rivo_csv_mapping.txt"_s)));

    // The same headers are read without asking; the same order numbers are duplicates.
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    openCsv(list, testDataPath(u"orders/unknown_headers.csv"_s));
    EXPECT_FALSE(asked);
    ASSERT_EQ(list.model().rowCount(), 2 * first);
    EXPECT_EQ(list.model().stateText(first), u"重複"_s);
}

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

TEST_F(OrderListWindowTest, TheListAndItsPreviewOpenWithinTheScreen) {
    // The test screen is 800 × 600, a 1600 × 1200 screen at 200 %: smaller than either window
    // would open.
    OrderListWindow& list = openList();
    const QRect available = list.screen()->availableGeometry();
    ASSERT_LT(available.width(), 980);
    EXPECT_TRUE(available.contains(list.geometry())) << list.width() << "x" << list.height();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    QRect preview;
    whenModal<SlipPreviewDialog>([&preview](SlipPreviewDialog& dialog) {
        preview = dialog.geometry();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(list.Button_Preview, Qt::LeftButton);
    EXPECT_TRUE(available.contains(preview)) << preview.width() << "x" << preview.height();
}

TEST_F(OrderListWindowTest, PastedMailsBecomeOneRowEach) {
    OrderListWindow& list = openList();
    QApplication::clipboard()->setText(
        u"郵便番号：105-0011\n住所：東京都港区芝公園4-2-8\nお名前：鈴木 一郎\n"
        u"電話番号：03-1111-2222\n\f\n"
        u"郵便番号：100-0001\n住所：東京都千代田区千代田1-1\nお名前：高橋 二郎\n"
        u"電話番号：03-3333-4444\n"_s);
    whenModal<QDialog>([](QDialog& dialog) {
        auto* text = dialog.findChild<QPlainTextEdit*>(u"Memo_Mails"_s);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"Button_Take"_s), Qt::LeftButton);
    });
    QTest::mouseClick(list.Button_Paste, Qt::LeftButton);
    EXPECT_EQ(column(list, OrderListModel::Name), (QStringList{u"鈴木 一郎"_s, u"高橋 二郎"_s}));
}

// Mails as carts, forms and customers write them: a recipient block saying 同上, a signature the
// customer asks for, a telephone with its area code in full-width brackets.
TEST_F(OrderListWindowTest, PastedMailsOfRealStructuresGiveTheirDestinations) {
    OrderListWindow& list = openList();
    QStringList mails;
    for (const QString& name :
         {u"cart_confirmation_same_as_orderer"_s, u"customer_signature_requested"_s,
          u"storefront_app_notice_mobile"_s}) {
        mails.append(
            QString::fromUtf8(contentOf(testDataPath(u"order_mails/"_s + name + u".txt"_s))));
    }
    QApplication::clipboard()->setText(mails.join(u"\f\n"_s));
    whenModal<QDialog>([](QDialog& dialog) {
        auto* text = dialog.findChild<QPlainTextEdit*>(u"Memo_Mails"_s);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"Button_Take"_s), Qt::LeftButton);
    });
    QTest::mouseClick(list.Button_Paste, Qt::LeftButton);
    EXPECT_EQ(column(list, OrderListModel::Zip),
              (QStringList{u"530-0012"_s, u"812-0026"_s, u"380-0836"_s}));
    EXPECT_EQ(column(list, OrderListModel::Address1),
              (QStringList{u"大阪府大阪市北区芝田2-4-18"_s, u"福岡県福岡市博多区上川端町12-20"_s,
                           u"長野県長野市南県町1082"_s}));
    EXPECT_EQ(
        column(list, OrderListModel::Address2),
        (QStringList{u"グランメゾン芝田 803号室"_s, u"ふくやビル 5F"_s, u"コーポ南県 202"_s}));
    EXPECT_EQ(column(list, OrderListModel::Name),
              (QStringList{u"松本 由紀子"_s, u"桑原 拓海"_s, u"佐野 里奈"_s}));
    EXPECT_EQ(column(list, OrderListModel::Telephone),
              (QStringList{u"06-6372-5500"_s, u"092-271-0000"_s, u"080-8843-3223"_s}));
    EXPECT_EQ(list.Label_Summary->text(), u"貼り付けたテキストから 3件を読み込みました"_s);
}

TEST_F(OrderListWindowTest, PreviewShowsThePagesOfTheCheckedRows) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    toggleCheck(list, 0);
    int pages = 0;
    whenModal<SlipPreviewDialog>([&pages](SlipPreviewDialog& preview) {
        pages = preview.Preview->pageCount();
        QTest::keyClick(&preview, Qt::Key_Escape);
    });
    QTest::mouseClick(list.Button_Preview, Qt::LeftButton);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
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

// Each unreadable list is kept under a name of its own with the date and time: a second one
// never replaces the copy kept of the first.
TEST_F(OrderListWindowTest, AListFileThatCannotBeReadIsKeptAsideAndReported) {
    const QString path = folder.filePath(u"rivo_order_list.json"_s);
    const QRegularExpression keptName(u"rivo_order_list\\.json\\.\\d{8}-\\d{6}(-\\d+)?\\.broken"_s);
    for (const QByteArray& bytes : {QByteArray("{broken"), QByteArray("{broken again")}) {
        form->close();
        form.reset();
        prompter.errors.clear();
        writeBytes(path, bytes);
        startOnPdfPrinter();
        OrderListWindow& list = openList();
        EXPECT_EQ(list.model().rowCount(), 0);
        ASSERT_EQ(prompter.errors.size(), 1);
        const QRegularExpressionMatch named = keptName.match(prompter.errors.first());
        ASSERT_TRUE(named.hasMatch()) << prompter.errors.first().toStdString();
        EXPECT_EQ(contentOf(folder.filePath(named.captured())), bytes);
    }
    EXPECT_EQ(QDir(folder.path()).entryList({u"*.broken"_s}, QDir::Files).size(), 2);
}

// A mapping file that cannot be read is told once and kept aside; an export whose headers are
// recognised opens all the same, and so does the next one, without a second message.
TEST_F(OrderListWindowTest, AnUnreadableMappingFileIsKeptAsideAndKnownExportsStillOpen) {
    writeBytes(folder.filePath(u"rivo_csv_mapping.txt"_s), "junk without equals\n");
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    EXPECT_EQ(list.model().rowCount(), 3);
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.first().contains(u"rivo_csv_mapping.txt"_s));
    const QStringList kept =
        QDir(folder.path()).entryList({u"rivo_csv_mapping.txt.*.broken"_s}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(prompter.errors.first().contains(kept.first()))
        << prompter.errors.first().toStdString();
    EXPECT_EQ(contentOf(folder.filePath(kept.first())), "junk without equals\n");
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    EXPECT_EQ(list.model().rowCount(), 6);
    EXPECT_EQ(prompter.errors.size(), 1);
}

TEST_F(OrderListWindowTest, AFileDroppedOnTheWindowIsOpened) {
    OrderListWindow& list = openList();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(testDataPath(u"orders/order_list_three.csv"_s))});
    const QPoint at = list.Table_Orders->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&list, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&list, &drop);
    EXPECT_EQ(list.model().rowCount(), 3);
}

TEST_F(OrderListWindowTest, APostalCodeOfAnotherPlaceNeedsChecking) {
    OrderListWindow& list = openList();
    list.addMails(
        u"〒100-0001\n大阪府大阪市北区梅田1-1-1\n山田 太郎\nTEL 06-0000-0000\n\f\n"
        u"〒530-0001\n大阪府大阪市北区梅田1-1-1\n佐藤 花子\nTEL 06-0000-0000\n"_s);
    ASSERT_EQ(list.model().rowCount(), 2);
    // The dictionary is read in the background; the state follows once it is there.
    EXPECT_TRUE(
        QTest::qWaitFor([&list] { return list.model().stateText(0) == u"要確認"_s; }, 20000));
    EXPECT_EQ(list.model().stateText(1), u"未印刷"_s);
    EXPECT_TRUE(list.model().problems(0).join(u' ').contains(u"100-0001"_s));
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

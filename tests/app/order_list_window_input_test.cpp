// The order list window filled from what the operator brings: shop exports with charge rows and
// unknown headers, pasted mails, a dropped file, and a postal code that needs checking.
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

}  // namespace

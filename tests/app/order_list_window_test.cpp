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
#include "app/order_list_window.h"
#include "app/slip_preview_dialog.h"
#include "controls/num_edit.h"
#include "import/order_list/order_list_file.h"
#include "import/order_list/order_list_model.h"
#include "tests/app/order_list_window_test.h"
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

TEST_F(OrderListWindowTest, F9OpensTheListOnceWithItsButtonReady) {
    // The function buttons count from zero, so index 8 is the one for F9.
    EXPECT_EQ(form->SpeedButton_F[8]->text(), u"一括印刷"_s);
    EXPECT_EQ(form->SpeedButton_F[8]->toolTip(), u"複数の注文をまとめて印刷します"_s);
    EXPECT_TRUE(form->SpeedButton_F[8]->isEnabled());
    OrderListWindow& list = openList();
    EXPECT_FALSE(list.isModal());
    // The window is not modal, so the main form still takes clicks while it is open. A second
    // request has to come back to the same window, which the count of children shows.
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

TEST_F(OrderListWindowTest, DeliveryNotesAreNumberedFromTheWindowsNumberOn) {
    // This replaces the paper chosen in the set-up, so the printer is set once more for the new
    // choice before anything is printed.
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
    // Three slips starting at 41 take up 41, 42 and 43, which leaves 44 in the field as the next
    // number.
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

TEST_F(OrderListWindowTest, PreviewShowsThePagesOfTheCheckedRows) {
    OrderListWindow& list = openList();
    openCsv(list, testDataPath(u"orders/order_list_three.csv"_s));
    toggleCheck(list, 0);
    // Filled by the handler while the preview is open. Starting from 0, it also fails the test
    // when no preview comes up.
    int pages = 0;
    whenModal<SlipPreviewDialog>([&pages](SlipPreviewDialog& preview) {
        pages = preview.Preview->pageCount();
        // Closing the preview ends its modal loop; only then does the click on the preview button
        // return.
        QTest::keyClick(&preview, Qt::Key_Escape);
    });
    QTest::mouseClick(list.Button_Preview, Qt::LeftButton);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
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

}  // namespace

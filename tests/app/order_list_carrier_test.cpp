// The order list's hand-over to the carriers, driven by clicks and keys: the checked rows go to
// a B2クラウド upload file chosen in the export dialog, the choices are kept, rows written once
// are asked about, and the issued-data file puts the tracking numbers back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/carrier_export_dialog.h"
#include "app/limited_line_edit.h"
#include "app/order_list_window.h"
#include "carrier/carrier_settings.h"
#include "import/order_csv/csv_records.h"
#include "import/order_list/order_list_model.h"
#include "shop_files/cp932.h"
#include "shop_files/ini_file.h"
#include "tests/support/modal.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class OrderListCarrierTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        writeBytes(folder.filePath(u"my0.txt"_s),
                   toCp932(u"150-0001\r\n東京都渋谷区神宮前1-2-3\r\n\r\n雑貨こもれび\r\n03-5555-0000\r\n"_s));
        writeBytes(folder.filePath(u"day.csv"_s),
                   u"注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号,商品名\n"
                   u"A-1,100-0001,東京都千代田区千代田1-1,山田 太郎,03-1234-5678,手ぬぐい\n"
                   u"A-2,060-0001,北海道札幌市中央区北一条西2-1,佐藤 花子,,手ぬぐい\n"
                   u"A-3,530-0001,大阪府大阪市北区梅田3-1-1,中村 三郎,06-1111-2222,風呂敷\n"_s.toUtf8());
        start();
        QTest::keyClick(form->Edit_Zip, Qt::Key_F9);
        list = form->findChild<OrderListWindow*>();
        ASSERT_NE(list, nullptr);
        list->setFileChooser([this] { return chosenFile; });
        list->setSaveFileChooser([this](const QString& suggested) {
            suggestions.append(suggested);
            return folder.filePath(u"b2.csv"_s);
        });
        chosenFile = folder.filePath(u"day.csv"_s);
        QTest::mouseClick(list->Button_OpenCsv, Qt::LeftButton);
        ASSERT_EQ(list->model().rowCount(), 3);
    }

    // The export dialog answered as the operator fills it in for B2: the codes typed once.
    void exportWithCodes() {
        whenModal<CarrierExportDialog>([](CarrierExportDialog& dialog) {
            EXPECT_EQ(dialog.ComboBox_Format->currentData().toString(), u"b2");
            EXPECT_TRUE(dialog.ComboBox_Sender->currentText().contains(u"雑貨こもれび"_s));
            QTest::keyClicks(dialog.Edit_BillingCode, u"012345678901"_s);
            QTest::keyClicks(dialog.Edit_FareNumber, u"01"_s);
            QTest::mouseClick(dialog.Button_Export, Qt::LeftButton);
        });
        QTest::mouseClick(list->Button_Export, Qt::LeftButton);
    }

    QStringList states() const {
        QStringList texts;
        for (int row = 0; row < list->model().rowCount(); ++row) {
            texts.append(list->model().index(row, OrderListModel::State).data().toString());
        }
        return texts;
    }

    OrderListWindow* list = nullptr;
    QString chosenFile;
    QStringList suggestions;
};

TEST_F(OrderListCarrierTest, WritesTheCheckedRowsAndKeepsTheChoices) {
    exportWithCodes();
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
    const std::vector<CsvRecord> rows =
        splitCsvRecords(fromCp932(contentOf(folder.filePath(u"b2.csv"_s))), u',');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].fields.at(0), u"A-1");
    EXPECT_EQ(rows[2].fields.at(0), u"A-3");
    EXPECT_EQ(rows[2].fields.at(39), u"012345678901");
    ASSERT_EQ(prompter.notices.size(), 1);
    EXPECT_TRUE(prompter.notices[0].contains(u"送り状データ 2 件"_s));
    EXPECT_TRUE(prompter.notices[0].contains(u"2 行目: 「お届け先電話番号」がありません"_s));
    EXPECT_EQ(states(), (QStringList{u"送り状データ済"_s, u"要確認"_s, u"送り状データ済"_s}));
    EXPECT_TRUE(suggestions.value(0).endsWith(u".csv"_s));

    const CarrierSettings kept = readCarrierSettings(IniFile(folder.filePath(u"rivo_Lbl_Post.ini"_s)));
    EXPECT_EQ(kept.billingCode, u"012345678901");
    EXPECT_EQ(kept.fareNumber, u"01");
    EXPECT_EQ(kept.format, u"b2");
}

TEST_F(OrderListCarrierTest, AsksBeforeWritingRowsAgainAndWritesNothingOnNo) {
    exportWithCodes();
    QFile::remove(folder.filePath(u"b2.csv"_s));
    prompter.answers = {false};
    whenModal<CarrierExportDialog>([](CarrierExportDialog& dialog) {
        EXPECT_EQ(dialog.Edit_BillingCode->text(), u"012345678901");
        QTest::keyClick(dialog.Button_Export, Qt::Key_Space);
    });
    QTest::mouseClick(list->Button_Export, Qt::LeftButton);
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0],
              u"送り状データを書き出し済みの注文が 2 件あります。もう一度書き出しますか?");
    EXPECT_FALSE(QFile::exists(folder.filePath(u"b2.csv"_s)));
}

TEST_F(OrderListCarrierTest, TrackingNumbersComeBackOnceAndUnknownOrdersAreTold) {
    writeBytes(folder.filePath(u"issued.csv"_s),
               toCp932(u"お客様管理番号,送り状種類,クール区分,伝票番号\r\nA-1,0,,400012340001\r\n"
                       u"A-3,0,,400012340002\r\nZ-9,0,,400012340003\r\n"_s));
    chosenFile = folder.filePath(u"issued.csv"_s);
    for (int time = 0; time < 2; ++time) {
        QTest::mouseClick(list->Button_Tracking, Qt::LeftButton);
    }
    EXPECT_EQ(states(), (QStringList{u"発送済"_s, u"要確認"_s, u"発送済"_s}));
    EXPECT_EQ(list->model().index(2, OrderListModel::Tracking).data().toString(), u"400012340002");
    ASSERT_EQ(prompter.notices.size(), 2);
    EXPECT_EQ(prompter.notices[0], prompter.notices[1]);
    EXPECT_TRUE(prompter.notices[0].contains(u"伝票番号を 2 件の注文に入れました"_s));
    EXPECT_TRUE(prompter.notices[0].contains(u"issued.csv の 4 行目: 「Z-9」の注文が一覧にありません"_s));

    // A file of another format is refused with its line named.
    chosenFile = folder.filePath(u"day.csv"_s);
    QTest::mouseClick(list->Button_Tracking, Qt::LeftButton);
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors[0].startsWith(u"day.csv の 1 行目: 「お客様管理番号」と「伝票番号」の列がありません"_s));
}

}  // namespace

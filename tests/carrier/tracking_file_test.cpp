#include "carrier/tracking_file.h"

#include <gtest/gtest.h>

#include "carrier/carrier_export.h"
#include "import/order_csv/csv_records.h"
#include "shop_files/cp932.h"
#include "tests/support/qstring_printer.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What B2 gives back after printing: the upload file's rows with their 伝票番号 filled in.
QByteArray issuedFrom(const QByteArray& upload) {
    const QString text = fromCp932(upload);
    QString issued;
    int number = 0;
    for (CsvRecord& record : splitCsvRecords(text, u',')) {
        if (record.line > 1) {
            record.fields[3] = u"4000-1234-%1"_s.arg(++number, 4, 10, QChar(u'0'));
        }
        issued += joinCsvRecord(record.fields, u',') + u"\r\n"_s;
    }
    return toCp932(issued);
}

TEST(ReadTrackingFile, ReadsBackTheNumbersOfAnExportedFile) {
    std::vector<Order> orders(2);
    orders[0].orderNumber = u"A-1001"_s;
    orders[0].destination = {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, QString(), u"山田 太郎"_s,
                             u"03-1234-5678"_s};
    orders[1] = orders[0];
    orders[1].orderNumber = u"A-1002"_s;
    ExportContext context;
    context.sender = {u"150-0001"_s, u"東京都渋谷区神宮前1-2-3"_s, QString(), u"雑貨こもれび"_s,
                      u"03-5555-0000"_s};
    context.shipDate = QDate(2027, 1, 4);
    context.billingCode = u"012345678901"_s;
    context.fareNumber = u"01"_s;
    const QString names[] = {u"1"_s, u"2"_s};
    const CarrierExport exported = exportOrders(b2Layout(), orders, names, context);

    const std::vector<IssuedTracking> issued =
        readTrackingFile(issuedFrom(exported.bytes), u"発行済み.csv"_s, b2TrackingColumns());
    ASSERT_EQ(issued.size(), 2u);
    EXPECT_EQ(issued[0].orderNumber, u"A-1001");
    EXPECT_EQ(issued[0].trackingNumber, u"4000-1234-0001");
    EXPECT_EQ(issued[0].line, 2);
    EXPECT_EQ(issued[1].orderNumber, u"A-1002");
}

TEST(ReadTrackingFile, TakesSpreadsheetTextAndPassesOverRowsWithoutANumber) {
    const QByteArray file =
        "\xEF\xBB\xBF" "伝票番号,お客様 管理番号,お届け先名\n'400012340001,'0007,山田\n,0008,佐藤\n";
    const std::vector<IssuedTracking> issued =
        readTrackingFile(file, u"x.csv"_s, b2TrackingColumns());
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_EQ(issued[0].orderNumber, u"0007");
    EXPECT_EQ(issued[0].trackingNumber, u"400012340001");
}

TEST(ReadTrackingFile, RefusesAFileOfAnotherFormatNamingItsLine) {
    try {
        readTrackingFile("注文番号,お届け先名\n1001,山田\n", u"orders.csv"_s, b2TrackingColumns());
        FAIL();
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), u"orders.csv の 1 行目: 「お客様管理番号」と「伝票番号」の列がありません。"
                                   u"この運送会社の発行済みデータではないようです");
    }
}

}  // namespace

// rivo-export run as the operator runs it: a shop's export in, the carrier's file on standard
// output, what was left out on standard error.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "import/order_csv/csv_records.h"
#include "shop_files/cp932.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct ExportRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

class RivoExportTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        writeBytes(path(u"my0.txt"_s), toCp932(u"150-0001\r\n東京都渋谷区神宮前1-2-3\r\nこもれびビル2F\r\n"
                                                u"雑貨こもれび\r\n03-5555-0000\r\n"_s));
        writeBytes(path(u"rivo_Lbl_Post.ini"_s),
                   "[rv_Lbl_Postprn]\r\nExportBillingCode=012345678901\r\nExportFareNumber=01\r\n");
        // A cart's export: an order of two item rows, a shipping row, a missing telephone.
        writeBytes(path(u"orders.csv"_s),
                   u"注文番号,お届け先郵便番号,お届け先住所,お届け先氏名,お届け先電話番号,商品名,"
                   u"お届け希望日,配達希望時間帯\n"
                   u"A-1,100-0001,東京都千代田区千代田1-1 サンハイツ101,山田 太郎,03-1234-5678,手ぬぐい,"
                   u"2027/01/08,14時～16時\n"
                   u"A-1,100-0001,東京都千代田区千代田1-1 サンハイツ101,山田 太郎,03-1234-5678,風呂敷,,\n"
                   u"A-2,060-0001,北海道札幌市中央区北一条西2-1,佐藤 花子,,手ぬぐい,,\n"
                   u"A-3,812-0011,福岡県福岡市博多区博多駅前1-1,\U00009AD9橋 美咲,092-111-2222,手ぬぐい,"
                   u",午前中\n"_s
                       .toUtf8());
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

    ExportRun run(const QStringList& arguments) const {
        QProcess process;
        process.setWorkingDirectory(folder_.path());
        process.start(QString::fromUtf8(RIVO_EXPORT_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir folder_;
};

TEST_F(RivoExportTest, WritesB2sFileAndTellsWhatItLeftOut) {
    const ExportRun run = this->run({u"--format"_s, u"b2"_s, u"--ship-date"_s, u"2027-01-04"_s,
                                     u"orders.csv"_s});
    EXPECT_EQ(run.exitCode, 2);
    const QString text = fromCp932(run.out);
    const std::vector<CsvRecord> rows = splitCsvRecords(text, u',');
    ASSERT_EQ(rows.size(), 2u) << text.toStdString();
    EXPECT_EQ(text.count(u"\r\n"_s), 2);
    const QStringList& row = rows[1].fields;
    ASSERT_EQ(row.size(), 42);
    EXPECT_EQ(row[0], u"A-1");
    EXPECT_EQ(row[4], u"2027/01/04");
    EXPECT_EQ(row[5], u"2027/01/08");
    EXPECT_EQ(row[6], u"1416");
    EXPECT_EQ(row[11], u"東京都千代田区千代田1-1 サンハイツ101");
    EXPECT_EQ(row[12], u"");
    EXPECT_EQ(row[24], u"雑貨こもれび");
    EXPECT_EQ(row[27], u"手ぬぐい");
    EXPECT_EQ(row[29], u"風呂敷");
    EXPECT_TRUE(run.err.contains(u"書き出した注文 1 件、書き出さなかった注文 2 件"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"orders.csv の 4 行目: 「お届け先電話番号」がありません"_s));
    EXPECT_TRUE(run.err.contains(u"orders.csv の 5 行目: \U00009AD9 は使えません"_s));
}

TEST_F(RivoExportTest, ReplacesWhenAskedAndReadsStandardInput) {
    QProcess process;
    process.setWorkingDirectory(folder_.path());
    process.start(QString::fromUtf8(RIVO_EXPORT_PATH),
                  {u"--format"_s, u"clickpost"_s, u"--substitute"_s, u"-"_s});
    process.write(contentOf(path(u"orders.csv"_s)));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString text = fromCp932(process.readAllStandardOutput());
    EXPECT_EQ(splitCsvRecords(text, u',').size(), 4u);
    EXPECT_TRUE(text.contains(u"高橋 美咲"_s));
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                    .contains(u"標準入力 の 5 行目: 「\U00009AD9」を「高」にしました"_s));
}

TEST_F(RivoExportTest, RefusesWhatItCannotWriteWithAClearMessage) {
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{u"--format"_s, u"nolayout.txt"_s, u"orders.csv"_s},
         u"rivo-export: レイアウトファイル nolayout.txt を読み込めません"_s},
        {{u"--ship-date"_s, u"2027/01/04"_s, u"orders.csv"_s},
         u"rivo-export: --ship-date は YYYY-MM-DD の形の日付です: 2027/01/04"_s},
        {{u"--sender"_s, u"2"_s, u"orders.csv"_s}, u"my1.txt"_s},
        {{u"orders.csv"_s, u"more.csv"_s}, u"注文のファイルはひとつだけ指定してください"_s},
    };
    for (const auto& c : cases) {
        const ExportRun run = this->run(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.message.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

}  // namespace

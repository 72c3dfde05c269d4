// rivo-print run as a real process in a folder of its own: files, exit codes, summary, PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "printer/system_pack_printer.h"
#include "shop_files/ini_file.h"
#include "shop_files/printer_registration.h"
#include "shop_files/sender_file.h"
#include "tests/cli/rivo_print_run.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the real program in a fresh temporary folder for each test and judges it from outside, by
// exit code, the two output streams, the files left behind and the words in the PDF. SetUp puts
// the first sender's file there before each run, so a test that wants no sender has to say so.
// Runs use that folder as their working directory, which is why a bare out.pdf in the arguments
// and path("out.pdf") mean the same file. Tests that need printer settings write them into the
// folder before the run.
class RivoPrintTest : public testing::Test {
protected:
    void SetUp() override {
        // Runs without --sender take the sender from my0.txt, so this shop name on a page proves
        // the file was read, and its absence proves it was left out.
        writeSenderFile(path(u"my0.txt"_s), {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s,
                                             u"依頼主商店"_s, u"06-3333-4444"_s});
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // The program works in the temporary folder, so an input has to be named by a path that holds
    // from there too.
    QString fixture(const QString& name) const { return testDataPath(u"orders/"_s + name); }
    // With the default null input nothing is written and standard input is closed at once; only a
    // run that names "-" as its file needs the second argument.
    PrintRun run(const QStringList& arguments, const QByteArray& input = {}) const {
        return runRivoPrint(folder.path(), arguments, input);
    }
    QStringList entries() const {
        // Hidden files are listed too, because a job's spool file starts with a dot and would
        // otherwise be missed. The default order is by name, so expected lists must be written
        // sorted.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    std::vector<QString> pdfWordsOf(const QString& pdf) const {
        std::vector<QString> texts;
        for (const PdfWord& word : readPdfWords(pdf)) {
            texts.push_back(word.text);
        }
        return texts;
    }
    static bool has(const std::vector<QString>& words, const QString& word) {
        // Whole words are compared: looking for "17" is not satisfied by a longer number that
        // contains it.
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    // Removed with its contents when the fixture is destroyed, so nothing carries over to the next
    // test.
    QTemporaryDir folder;
};

TEST_F(RivoPrintTest, PrintsEveryOrderOfAFileToPdfAndSumsItUp) {
    // Numbering begins at 41 and goes up by one per order, so three orders carry 41, 42 and 43,
    // and 43 is reported as the last.
    const PrintRun result =
        run({u"--kind"_s, u"納品書A5(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"--first-number"_s, u"41"_s,
             fixture(u"split_columns_cp932.csv"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"読み込んだ注文: 3 件 (CSV, Shift_JIS (CP932))"_s))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(u"印刷したページ: 3"_s));
    EXPECT_TRUE(result.out.contains(u"飛ばした行: 0 行"_s));
    // Each half of the code is padded on its own: 60 becomes 060 and 42 becomes 0042. The repair
    // is only reported; the exit code stays 0 and no row counts as skipped.
    EXPECT_TRUE(result.out.contains(u"郵便番号の先頭の 0 を補いました (60-42 → 060-0042)"_s));
    EXPECT_TRUE(result.out.contains(u"最後の伝票番号: 43"_s));
    ASSERT_EQ(pdfPageCount(path(u"out.pdf"_s)), 3);
    const std::vector<QString> words = pdfWordsOf(path(u"out.pdf"_s));
    for (const QString& word : {u"41"_s, u"42"_s, u"43"_s, u"依頼主商店"_s, u"佐藤"_s}) {
        EXPECT_TRUE(has(words, word)) << word.toStdString();
    }
    // The exact list also catches a leftover spool file or a settings file created by the run.
    EXPECT_EQ(entries(), (QStringList{u"my0.txt"_s, u"out.pdf"_s}));
}

TEST_F(RivoPrintTest, AProgressLineShowsOnlyOnATerminal) {
    const QStringList arguments{u"--kind"_s, u"4"_s,       u"--no-sender"_s,
                                u"--pdf"_s,  u"out.pdf"_s, fixture(u"shopify_orders_bom.csv"_s)};
    // Here standard error is a pipe, not a terminal, so no progress may appear in it.
    EXPECT_FALSE(run(arguments).err.contains(u"印刷中"_s));

    // script(1) gives the program a terminal of its own.
    QProcess terminal;
    terminal.setWorkingDirectory(folder.path());
    // -q drops script's own messages, -e hands on the program's exit code and -c takes the
    // command. The command is one string for a shell, joined without quoting, so no path in it may
    // contain a blank or a character special to the shell.
    terminal.start(u"script"_s,
                   {u"-qec"_s, QString::fromUtf8(RIVO_PRINT_PATH) + u' ' + arguments.join(u' '),
                    u"/dev/null"_s});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    EXPECT_EQ(terminal.exitCode(), 0);
    const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
    // The terminal merges both output streams, so progress and summary arrive together on script's
    // standard output. Each step starts with a carriage return and no line feed, which makes it
    // overwrite the step before.
    EXPECT_TRUE(shown.contains(u"\r印刷中 1/2\r印刷中 2/2"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"印刷したページ: 2"_s));
}

TEST_F(RivoPrintTest, SkippedRowsAreListedAndExitTwo) {
    const PrintRun result = run({u"--kind"_s, u"3"_s, u"--pdf"_s, u"out.pdf"_s, u"--no-sender"_s,
                                 fixture(u"single_columns_cp932.csv"_s)});
    // Code 2 means that pages were printed but rows were left out; 0 is for a run without skipped
    // rows and 1 for one that printed nothing.
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"飛ばした行: 2 行"_s)) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(u"single_columns_cp932.csv の 4 行目: 住所がありません"_s));
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 3);
    EXPECT_FALSE(has(pdfWordsOf(path(u"out.pdf"_s)), u"依頼主商店"_s));
}

TEST_F(RivoPrintTest, ACartExportsChargeRowsPrintNoEnvelopes) {
    const PrintRun result = run({u"--kind"_s, u"4"_s, u"--pdf"_s, u"out.pdf"_s, u"--no-sender"_s,
                                 testDataPath(u"exports/hosted_cart_sales_fee_rows_cp932.csv"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"読み込んだ注文: 2 件"_s)) << result.out.toStdString();
    ASSERT_EQ(pdfPageCount(path(u"out.pdf"_s)), 2);
    QStringList pages(2);
    for (const PdfWord& word : readPdfWords(path(u"out.pdf"_s))) {
        if (word.page >= 1 && word.page <= 2) {
            pages[word.page - 1] += word.text;
        }
    }
    // Each page its own recipient, without the spreadsheet's apostrophes.
    EXPECT_TRUE(pages[0].contains(u"大野"_s) && !pages[0].contains(u"西田"_s))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(u"西田"_s) && !pages[1].contains(u"大野"_s))
        << pages[1].toStdString();
    EXPECT_FALSE(pages.join(QString()).contains(u'\''));
}

TEST_F(RivoPrintTest, AFileThatFailsPrintsNothingAndSaysWhy) {
    const struct {
        QString file;
        QStringList messageParts;
    } cases[] = {
        {fixture(u"unknown_headers.csv"_s),
         {u"unknown_headers.csv の 1 行目: 見出しを認識できません"_s, u"「受取人」"_s,
          u"--mapping"_s}},
        {fixture(u"broken_quote.csv"_s), {u"broken_quote.csv の 3 行目: 引用符"_s}},
        {path(u"missing.csv"_s), {u"missing.csv を読み込めません"_s}},
    };
    // The cases share one folder, so the listing at the end of each round also shows that no
    // earlier case left an out.pdf or a spool file.
    for (const auto& c : cases) {
        const PrintRun result = run({u"--kind"_s, u"4"_s, u"--pdf"_s, u"out.pdf"_s, c.file});
        EXPECT_EQ(result.exitCode, 1) << c.file.toStdString();
        EXPECT_TRUE(result.err.startsWith(u"rivo-print: "_s)) << result.err.toStdString();
        for (const QString& part : c.messageParts) {
            EXPECT_TRUE(result.err.contains(part)) << result.err.toStdString();
        }
        // Errors go to standard error alone; a caller that reads the summary from standard output
        // gets nothing.
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(entries(), QStringList{u"my0.txt"_s});
    }
}

TEST_F(RivoPrintTest, AMappingFileReadsUnknownHeaders) {
    // The values are joined with "=" here, while --mapping takes its value as the next argument;
    // both forms have to work.
    const PrintRun result =
        run({u"--kind=長３封筒(横)"_s, u"--pdf=out.pdf"_s, u"--mapping"_s,
             fixture(u"unknown_headers.mapping"_s), fixture(u"unknown_headers.csv"_s)});
    // The mapping gets past the headers that end the run with 1 when it is not given. The code is
    // 2, as for skipped rows, yet the one page is still made.
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 1);
    EXPECT_TRUE(has(pdfWordsOf(path(u"out.pdf"_s)), u"誠"_s));
}

TEST_F(RivoPrintTest, ReadsTransferJsonLinesFromStandardInputWithTheKindHalfWidth) {
    // These are objects with the keys rivo-transfer writes, one per line. The line feed after the
    // second object must not count as a third order.
    const QByteArray lines =
        R"({"zip":"100-0001","add1":"東京都千代田区千代田1-1","add2":"","name":"山田太郎","tel":"","warning":"","memo":[],"message":null})"
        "\n"
        R"({"zip":"530-0001","add1":"大阪府大阪市北区梅田1-1","add2":"","name":"田中健","tel":"","warning":"","memo":[],"message":null})"
        "\n";
    // The kind is typed with a half-width 3, while the name printed in messages has the full-width
    // ３. Both have to find the same paper.
    const PrintRun result =
        run({u"--kind"_s, u"長3封筒(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s}, lines);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"読み込んだ注文: 2 件 (JSON Lines, UTF-8)"_s))
        << result.out.toStdString();
    // This paper carries no document number, so the summary must not mention one.
    EXPECT_FALSE(result.out.contains(u"伝票番号"_s));
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 2);
}

// Transfer lines of one order per address, to the same name.
QByteArray ordersTo(const QStringList& addresses, const QString& name = u"山田太郎"_s) {
    QByteArray lines;
    for (const QString& address : addresses) {
        lines +=
            uR"({"zip":"100-0001","add1":"%1","add2":"","name":"%2","tel":""})"_s.arg(address, name)
                .toUtf8() +
            '\n';
    }
    return lines;
}

// The words of a page of pdf, in poppler's reading order.
std::vector<PdfWord> wordsOfPage(const std::vector<PdfWord>& words, int page) {
    std::vector<PdfWord> onPage;
    std::copy_if(words.begin(), words.end(), std::back_inserter(onPage),
                 [page](const PdfWord& word) { return word.page == page; });
    return onPage;
}

TEST_F(RivoPrintTest, LongAddressesAreCondensedOntoTheSheetOfPostcardsAndChouEnvelopes) {
    // Addresses as Japan Post writes them, 26 to 35 characters: a postcard's line holds about
    // 22 of them at full width.
    const QStringList addresses{
        u"宮城県仙台市青葉区一番町一丁目三番三号郵便ビル１２Ｆ"_s,
        u"東京都千代田区丸の内二丁目七番二号ＪＰタワー郵便・Ａ棟１２Ｆ"_s,
        u"大阪府大阪市北区梅田三丁目二番八十五号郵便シティＢ棟１Ｆ１号"_s,
        u"神奈川県横浜市中区日本大通十一番地郵便・A&bコーポB604号"_s,
        u"京都府京都市下京区烏丸通七条下ル東塩小路町郵便マンション201"_s,
        u"福岡県福岡市博多区博多駅中央街八番一号郵便ハイツ３棟２０２号室"_s,
        u"鹿児島県鹿児島市山下町十五番一号郵便・A&bコーポラス北棟B604号室"_s,
    };
    for (const QString& kind : {u"はがきサイズ(縦)"_s, u"長３封筒(縦)"_s}) {
        SCOPED_TRACE(kind.toStdString());
        const PrintRun result =
            run({u"--kind"_s, kind, u"--no-sender"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s},
                ordersTo(addresses));
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_FALSE(result.out.contains(u"用紙に収まらない"_s)) << result.out.toStdString();
        const double sheetWidth = pdfPageSizePoints(path(u"out.pdf"_s)).width();
        const std::vector<PdfWord> words = readPdfWords(path(u"out.pdf"_s));
        for (int page = 1; page <= int(addresses.size()); ++page) {
            QString text;
            for (const PdfWord& word : wordsOfPage(words, page)) {
                text += word.text;
                EXPECT_GE(word.xMin, 0) << word.text.toStdString();
                EXPECT_LE(word.xMax, sheetWidth) << word.text.toStdString();
            }
            EXPECT_TRUE(text.contains(addresses.at(page - 1))) << text.toStdString();
        }
    }
}

TEST_F(RivoPrintTest, AnAddressThatDoesNotFitAtHalfWidthIsPrintedSoAndReported) {
    const QString tooLong = u"北海道札幌市中央区大通西二十丁目一番地郵便・A&bコーポ"_s.repeated(2);
    const PrintRun result = run(
        {u"--kind"_s, u"はがきサイズ(縦)"_s, u"--no-sender"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s},
        ordersTo({u"東京都千代田区千代田1-1"_s, tooLong}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(
        u"用紙に収まらない文字: 1 件\n  標準入力 の 2 行目: 用紙に収まりません: おところ① "_s))
        << result.out.toStdString();
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 2);
}

TEST_F(RivoPrintTest, ALongAddresseeOfTheDeliveryNoteEndsBeforeTheSenderBlock) {
    const QString name =
        u"株式会社ミナト商事 東日本営業本部 第二営業部 販売促進課 課長代理 高橋 健一郎"_s;
    const PrintRun result = run({u"--kind"_s, u"納品書A5(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s},
                                ordersTo({u"東京都千代田区千代田1-1"_s}, name) +
                                    ordersTo({u"東京都千代田区千代田1-1"_s}, name.repeated(2)));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(
        u"用紙に収まらない文字: 1 件\n  標準入力 の 2 行目: 用紙に収まりません: おなまえ "_s))
        << result.out.toStdString();
    // The sender block's column: 777 of the layout's 160 units an inch. The name and the
    // sender's name share their line.
    const double senderColumn = 777 * 72.0 / 160;
    const std::vector<PdfWord> words = wordsOfPage(readPdfWords(path(u"out.pdf"_s)), 1);
    const auto honorific = std::find_if(words.begin(), words.end(),
                                        [](const PdfWord& w) { return w.text == u"様"_s; });
    ASSERT_NE(honorific, words.end());
    QString addressee;
    QString sender;
    for (const PdfWord& word : words) {
        if (std::abs(word.yMin - honorific->yMin) < 1) {
            (word.xMin < senderColumn - 1 ? addressee : sender) += word.text;
            if (word.xMin < senderColumn - 1) {
                EXPECT_LE(word.xMax, senderColumn) << word.text.toStdString();
            }
        }
    }
    EXPECT_EQ(addressee, QString(name).remove(u' ') + u"様"_s);
    EXPECT_EQ(sender, u"依頼主商店"_s);
    EXPECT_GT(honorific->xMax, senderColumn - 10);  // condensed only as far as needed
}

TEST_F(RivoPrintTest, TextOfTheFilesReachesTheTerminalEscapedAndCut) {
    // A line whose message would retitle and clear the operator's terminal.
    const QByteArray lines = "{\"message\":\"\\u001b]0;owned\\u0007\\u001b[2J\\u202e\"}\n" +
                             ordersTo({u"東京都千代田区千代田1-1"_s});
    const PrintRun escaped = run(
        {u"--kind"_s, u"はがきサイズ(縦)"_s, u"--no-sender"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s},
        lines);
    EXPECT_EQ(escaped.exitCode, 2) << escaped.err.toStdString();
    EXPECT_TRUE(escaped.out.contains(u"標準入力 の 1 行目: \\x1b]0;owned\\x07\\x1b[2J\\u202e\n"_s))
        << escaped.out.toStdString();
    for (const QString& output : {escaped.out, escaped.err}) {
        EXPECT_FALSE(output.contains(u'\x1b') || output.contains(u'\x07') ||
                     output.contains(u'\u202e'));
    }

    // A 1 MB item cell and 100,000 unknown headers are quoted in a few lines.
    const QByteArray longCell =
        "住所,氏名,商品名\n東京都千代田区千代田1-1,山田 太郎," + QByteArray(1'000'000, 'x') + "\n";
    const PrintRun noted =
        run({u"--kind"_s, u"納品書A5(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s}, longCell);
    EXPECT_EQ(noted.exitCode, 0) << noted.err.toStdString();
    EXPECT_TRUE(
        noted.out.contains(u"商品名を 30 文字に切り詰めました: "_s + QString(60, u'x') + u"…\n"_s))
        << noted.out.left(2000).toStdString();
    EXPECT_LT(noted.out.size(), 1000);

    QByteArray headers;
    for (int i = 0; i < 100'000; ++i) {
        headers += (i > 0 ? "," : "") + QByteArray("列") + QByteArray::number(i);
    }
    const PrintRun refused = run({u"--kind"_s, u"納品書A5(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s},
                                 headers + "\na,b\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(u"「列19」 ほか 99980 件"_s))
        << refused.err.left(2000).toStdString();
    EXPECT_LT(refused.err.size(), 2000);
}

TEST_F(RivoPrintTest, DocumentNumbersStartAtTheWindowsAndTheFilesAreOnlyRead) {
    IniFile settings(path(u"rivo_Lbl_Post.ini"_s));
    // With 17 stored and no --first-number, two orders get 17 and 18.
    settings.writeInteger(u"rv_Lbl_Postprn", u"ASLIPNO_31", 17);
    settings.writeString(u"rv_Lbl_Postprn", u"E_31", u"お品代として"_s);
    // Taken after the test's own writes, so the comparison at the end covers the run alone: the
    // next number, 19, must not be stored.
    const QByteArray before = contentOf(settings.path());
    const PrintRun result = run({u"--kind"_s, u"7"_s, u"--pdf"_s, u"out.pdf"_s, u"--sender"_s,
                                 u"1"_s, fixture(u"amazon_report_utf8.tsv"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"最後の伝票番号: 18"_s)) << result.out.toStdString();
    const std::vector<QString> words = pdfWordsOf(path(u"out.pdf"_s));
    EXPECT_TRUE(has(words, u"17"_s));
    EXPECT_TRUE(has(words, u"お品代として"_s));
    EXPECT_EQ(contentOf(settings.path()), before);
}

TEST_F(RivoPrintTest, TheInvoiceFormPrintsEachItemWithTheTaxOfEachRateAndNeverReusesANumber) {
    QFile csv(path(u"orders.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(
        "注文番号,注文日時,送付先住所,送付先氏名,商品名,数量,単価,税率,送料\n"
        "1001,2026/12/20 10:00,東京都千代田区千代田1-1,鈴木 一郎,手ぬぐい,1,1100,10%,880\n"
        "1001,,,,風呂敷,2,1100,10%,\n"
        "1001,,,,緑茶,3,1080,8%,\n");
    csv.close();
    IniFile settings(path(u"rivo_Lbl_Post.ini"_s));
    settings.writeInteger(u"rv_Lbl_Postprn", u"ASLIPNO", 41);
    settings.writeString(u"rv_Lbl_Postprn", u"RegNo0", u"T7120001168422"_s);

    const QStringList arguments{u"--kind"_s, u"6"_s,       u"--invoice"_s,
                                u"--pdf"_s,  u"out.pdf"_s, path(u"orders.csv"_s)};
    const PrintRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"印刷したページ: 1"_s)) << result.out.toStdString();
    // A number that fails the corporate check is told, and printed all the same.
    EXPECT_TRUE(result.err.contains(u"法人番号としては誤りです: T7120001168422"_s));
    const std::vector<QString> words = pdfWordsOf(path(u"out.pdf"_s));
    for (const QString& word :
         {u"T7120001168422"_s, u"鈴木"_s, u"手ぬぐい"_s, u"風呂敷"_s, u"緑茶"_s, u"※"_s,
          u"¥4,180"_s, u"¥380)"_s, u"¥3,240"_s, u"¥240)"_s, u"41"_s}) {
        EXPECT_TRUE(has(words, word)) << word.toStdString();
    }
    // The next run takes the next number.
    EXPECT_EQ(settings.readInteger(u"rv_Lbl_Postprn", u"ASLIPNO", 0), 42);
    EXPECT_EQ(run(arguments).exitCode, 0);
    EXPECT_TRUE(has(pdfWordsOf(path(u"out.pdf"_s)), u"42"_s));

    // Without a registered number and none given, nothing prints.
    settings.writeString(u"rv_Lbl_Postprn", u"RegNo0", QString());
    const PrintRun unregistered =
        run({u"--kind"_s, u"6"_s, u"--invoice"_s, u"--pdf"_s, u"o2.pdf"_s, path(u"orders.csv"_s)});
    EXPECT_EQ(unregistered.exitCode, 1);
    EXPECT_TRUE(unregistered.err.contains(u"ご依頼主 1 に登録番号がありません"_s))
        << unregistered.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"o2.pdf"_s)));
}

TEST_F(RivoPrintTest, BadOptionsAreToldInJapanese) {
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{u"--pdf"_s, u"o.pdf"_s, u"a.csv"_s}, u"--kind で用紙を指定してください"_s},
        {{u"--kind"_s, u"8"_s, u"a.csv"_s}, u"用紙「8」はありません"_s},
        {{u"--kind"_s, u"1"_s, u"--pdf"_s, u"o.pdf"_s, u"--printer"_s, u"q"_s, u"a.csv"_s},
         u"--pdf と --printer は同時に指定できません"_s},
        {{u"--kind"_s, u"1"_s, u"--sender"_s, u"11"_s, u"a.csv"_s},
         u"--sender には 1 から 10 の整数を指定してください: 11"_s},
        {{u"--kind"_s, u"1"_s, u"--sender"_s, u"2"_s, u"--no-sender"_s, u"a.csv"_s},
         u"--sender と --no-sender は同時に指定できません"_s},
        {{u"--kind"_s, u"1"_s, u"--first-number"_s, u"-1"_s, u"a.csv"_s},
         u"--first-number には 0 から 999999999 の整数を指定してください: -1"_s},
        {{u"--kind"_s, u"1"_s, u"--copies"_s, u"2"_s, u"a.csv"_s},
         u"'copies' は未知のオプションです"_s},
        {{u"--kind"_s, u"1"_s}, u"注文のファイル (標準入力なら -) を指定してください"_s},
        {{u"--kind"_s, u"1"_s, u"a.csv"_s, u"b.csv"_s},
         u"注文のファイルはひとつだけ指定してください"_s},
        {{u"--kind"_s}, u"'--kind' の後の値が欠けています"_s},
        {{u"--no-sender=1"_s, u"--kind"_s, u"1"_s, u"a.csv"_s},
         u"'--no-sender' の後が予期せぬ値です"_s},
        {{u"--kind"_s, u"6"_s, u"--registration-number"_s, u"T7120001168421"_s, u"a.csv"_s},
         u"--registration-number は --invoice と指定してください"_s},
        {{u"--kind"_s, u"6"_s, u"--invoice"_s, u"--registration-number"_s, u"T71200011684"_s,
          u"a.csv"_s},
         u"登録番号は T と 13 桁の数字で入力してください: T71200011684"_s},
    };
    for (const auto& c : cases) {
        const PrintRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    }
    const PrintRun help = run({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"使い方: rivo-print --kind"_s));
}

TEST_F(RivoPrintTest, TheFilesComeFromTheFolderNamedLikeEveryProgramOfThePackage) {
    const QTemporaryDir elsewhere;
    // The working directory and the settings folder differ here. The sender comes from --folder,
    // while the relative out.pdf lands in the working directory.
    const PrintRun result = runRivoPrint(
        elsewhere.path(), {u"--kind"_s, u"4"_s, u"--folder"_s, folder.path(), u"--pdf"_s,
                           u"out.pdf"_s, fixture(u"shopify_orders_bom.csv"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(has(pdfWordsOf(QDir(elsewhere.path()).filePath(u"out.pdf"_s)), u"依頼主商店"_s));

    const PrintRun missing = run({u"--kind"_s, u"4"_s, u"--folder"_s, path(u"none"_s), u"--pdf"_s,
                                  u"out.pdf"_s, fixture(u"shopify_orders_bom.csv"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(u"が見つかりません"_s)) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"out.pdf"_s)));
}

TEST_F(RivoPrintTest, AMissingSenderFileIsAnErrorThatSaysHowToGoWithout) {
    // Senders are counted from 1 on the command line but from 0 in the file names, so --sender 3
    // looks for my2.txt, which SetUp does not write.
    const PrintRun result = run({u"--kind"_s, u"4"_s, u"--pdf"_s, u"out.pdf"_s, u"--sender"_s,
                                 u"3"_s, fixture(u"shopify_orders_bom.csv"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"my2.txt が見つかりません"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"--no-sender"_s));
    EXPECT_FALSE(QFile::exists(path(u"out.pdf"_s)));
}

// Registers printer number for the paper kind, with offsets.
void registerPrinter(const QString& folder, const QString& kind, int number) {
    // The number is stored as text and is a position in PrinterNames(), so it holds only while
    // that list keeps its order. The other two values are the offsets.
    writePrinterRegistration(IniFile(registrationPath(folder)), kind, u"printer"_s,
                             {QString::number(number), u"12"_s, u"-6"_s});
}

TEST_F(RivoPrintTest, AKindRegisteredOnThePdfPrinterNeedsPdf) {
    SystemPackPrinter printer(std::make_shared<ScriptedPdfLocation>());
    registerPrinter(folder.path(), u"長３封筒(縦)"_s,
                    static_cast<int>(printer.PrinterNames().size()) - 1);
    const PrintRun result = run({u"--kind"_s, u"3"_s, fixture(u"shopify_orders_bom.csv"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(
        u"用紙「長３封筒(縦)」には「PDFファイルに保存」が登録されています。--pdf で保存先を"
        u"指定してください"_s))
        << result.err.toStdString();

    const PrintRun saved =
        run({u"--kind"_s, u"3"_s, u"--pdf"_s, u"out.pdf"_s, fixture(u"shopify_orders_bom.csv"_s)});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 2);
}

TEST_F(RivoPrintTest, PrintsOnTheRegisteredQueueOrTheOneNamedAsOneJob) {
    SystemPackPrinter printer(std::make_shared<ScriptedPdfLocation>());
    const QStringList names = printer.PrinterNames();
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    registerPrinter(folder.path(), u"長３封筒(横)"_s,
                    static_cast<int>(names.indexOf(u"RivoPDF2"_s)));
    for (const QStringList& chosen : {QStringList{}, QStringList{u"--printer"_s, u"RivoPDF2"_s}}) {
        const int jobsBefore = cupsJobCount(u"RivoPDF2"_s);
        const PrintRun result = run(QStringList{u"--kind"_s, u"4"_s} + chosen +
                                    QStringList{fixture(u"amazon_report_utf8.tsv"_s)});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(u"印刷したページ: 2 (プリンタ RivoPDF2)"_s))
            << result.out.toStdString();
        EXPECT_EQ(cupsJobCount(u"RivoPDF2"_s), jobsBefore + 1);
    }
    const PrintRun unknown = run({u"--kind"_s, u"4"_s, u"--printer"_s, u"NoSuchQueue"_s,
                                  fixture(u"amazon_report_utf8.tsv"_s)});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(
        unknown.err.contains(u"プリンタ「NoSuchQueue」が見つかりません。使えるプリンタ: "_s))
        << unknown.err.toStdString();
}

}  // namespace

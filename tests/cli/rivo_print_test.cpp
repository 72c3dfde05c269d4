// rivo-print run as a real process in a folder of its own: files, exit codes, summary, PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "app/sender_file.h"
#include "platform/ini_file.h"
#include "platform/system_pack_printer.h"
#include "print/printer_registration.h"
#include "tests/cli/rivo_print_run.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class RivoPrintTest : public testing::Test {
protected:
    void SetUp() override {
        writeSenderFile(path(u"my0.txt"_s), {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s,
                                             u"依頼主商店"_s, u"06-3333-4444"_s});
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString fixture(const QString& name) const { return testDataPath(u"orders/"_s + name); }
    PrintRun run(const QStringList& arguments, const QByteArray& input = {}) const {
        return runRivoPrint(folder.path(), arguments, input);
    }
    QStringList entries() const {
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
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    QTemporaryDir folder;
};

TEST_F(RivoPrintTest, PrintsEveryOrderOfAFileToPdfAndSumsItUp) {
    const PrintRun result =
        run({u"--kind"_s, u"納品書A5(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"--first-number"_s, u"41"_s,
             fixture(u"split_columns_cp932.csv"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"読み込んだ注文: 3 件 (CSV, Shift_JIS (CP932))"_s))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(u"印刷したページ: 3"_s));
    EXPECT_TRUE(result.out.contains(u"飛ばした行: 0 行"_s));
    EXPECT_TRUE(result.out.contains(u"郵便番号の先頭の 0 を補いました (60-42 → 060-0042)"_s));
    EXPECT_TRUE(result.out.contains(u"最後の伝票番号: 43"_s));
    ASSERT_EQ(pdfPageCount(path(u"out.pdf"_s)), 3);
    const std::vector<QString> words = pdfWordsOf(path(u"out.pdf"_s));
    for (const QString& word : {u"41"_s, u"42"_s, u"43"_s, u"依頼主商店"_s, u"佐藤"_s}) {
        EXPECT_TRUE(has(words, word)) << word.toStdString();
    }
    EXPECT_EQ(entries(), (QStringList{u"my0.txt"_s, u"out.pdf"_s}));
}

TEST_F(RivoPrintTest, AProgressLineShowsOnlyOnATerminal) {
    const QStringList arguments{u"--kind"_s, u"4"_s,       u"--no-sender"_s,
                                u"--pdf"_s,  u"out.pdf"_s, fixture(u"shopify_orders_bom.csv"_s)};
    EXPECT_FALSE(run(arguments).err.contains(u"印刷中"_s));

    // script(1) gives the program a terminal of its own.
    QProcess terminal;
    terminal.setWorkingDirectory(folder.path());
    terminal.start(u"script"_s,
                   {u"-qec"_s, QString::fromUtf8(RIVO_PRINT_PATH) + u' ' + arguments.join(u' '),
                    u"/dev/null"_s});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    EXPECT_EQ(terminal.exitCode(), 0);
    const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
    EXPECT_TRUE(shown.contains(u"\r印刷中 1/2\r印刷中 2/2"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"印刷したページ: 2"_s));
}

TEST_F(RivoPrintTest, SkippedRowsAreListedAndExitTwo) {
    const PrintRun result = run({u"--kind"_s, u"3"_s, u"--pdf"_s, u"out.pdf"_s, u"--no-sender"_s,
                                 fixture(u"single_columns_cp932.csv"_s)});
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
    for (const auto& c : cases) {
        const PrintRun result = run({u"--kind"_s, u"4"_s, u"--pdf"_s, u"out.pdf"_s, c.file});
        EXPECT_EQ(result.exitCode, 1) << c.file.toStdString();
        EXPECT_TRUE(result.err.startsWith(u"rivo-print: "_s)) << result.err.toStdString();
        for (const QString& part : c.messageParts) {
            EXPECT_TRUE(result.err.contains(part)) << result.err.toStdString();
        }
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(entries(), QStringList{u"my0.txt"_s});
    }
}

TEST_F(RivoPrintTest, AMappingFileReadsUnknownHeaders) {
    const PrintRun result =
        run({u"--kind=長３封筒(横)"_s, u"--pdf=out.pdf"_s, u"--mapping"_s,
             fixture(u"unknown_headers.mapping"_s), fixture(u"unknown_headers.csv"_s)});
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 1);
    EXPECT_TRUE(has(pdfWordsOf(path(u"out.pdf"_s)), u"誠"_s));
}

TEST_F(RivoPrintTest, ReadsTransferJsonLinesFromStandardInputWithTheKindHalfWidth) {
    const QByteArray lines =
        R"({"zip":"100-0001","add1":"東京都千代田区千代田1-1","add2":"","name":"山田太郎","tel":"","warning":"","memo":[],"message":null})"
        "\n"
        R"({"zip":"530-0001","add1":"大阪府大阪市北区梅田1-1","add2":"","name":"田中健","tel":"","warning":"","memo":[],"message":null})"
        "\n";
    const PrintRun result =
        run({u"--kind"_s, u"長3封筒(横)"_s, u"--pdf"_s, u"out.pdf"_s, u"-"_s}, lines);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"読み込んだ注文: 2 件 (JSON Lines, UTF-8)"_s))
        << result.out.toStdString();
    EXPECT_FALSE(result.out.contains(u"伝票番号"_s));
    EXPECT_EQ(pdfPageCount(path(u"out.pdf"_s)), 2);
}

TEST_F(RivoPrintTest, DocumentNumbersStartAtTheWindowsAndTheFilesAreOnlyRead) {
    IniFile settings(path(u"rivo_Lbl_Post.ini"_s));
    settings.writeInteger(u"rv_Lbl_Postprn", u"ASLIPNO_31", 17);
    settings.writeString(u"rv_Lbl_Postprn", u"E_31", u"お品代として"_s);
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
    const PrintRun result = run({u"--kind"_s, u"4"_s, u"--pdf"_s, u"out.pdf"_s, u"--sender"_s,
                                 u"3"_s, fixture(u"shopify_orders_bom.csv"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"my2.txt が見つかりません"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"--no-sender"_s));
    EXPECT_FALSE(QFile::exists(path(u"out.pdf"_s)));
}

// Registers printer number for the paper kind, with offsets.
void registerPrinter(const QString& folder, const QString& kind, int number) {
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

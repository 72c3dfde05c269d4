// The whole program walked once as an operator would: the built program in a real window under
// a virtual display, driven by real key and mouse events (XTEST through xdotool).
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <memory>

#include "print/paper_kind.h"
#include "printer/system_pack_printer.h"
#include "shop_files/ini_file.h"
#include "shop_files/printer_registration.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/virtual_display.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWaitMs = 15000;

// One line of the order mail per entry, as a web form confirmation sends it.
const QString kOrderText =
    u"郵便番号：100-0001\n都道府県：東京都\n住所1：千代田区千代田1-1\n住所2：サンプルビル3F\n"
    u"氏名：山田 太郎\n電話番号：03-0000-0000\nメール：yamada@example.com\n"_s;

// Display numbers of the walk, apart from those of the tests on a virtual display.
constexpr int kFirstDisplay = 40;
constexpr int kLastDisplay = 89;

class OperatorWalkTest : public testing::Test {
protected:
    void SetUp() override {
        if (!virtualDisplayToolsPresent()) {
            if (qEnvironmentVariableIsSet("RIVO_REQUIRE_CUPS")) {
                FAIL() << "Xvfb, xdotool and xclip are needed for the operator walk";
            }
            GTEST_SKIP() << "Xvfb, xdotool or xclip missing";
        }
        display = std::make_unique<VirtualDisplay>(kFirstDisplay, kLastDisplay);
        ASSERT_FALSE(display->name().isEmpty());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display->name());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    }

    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Runs a tool on the virtual display; its standard output, trimmed.
    QString run(const QString& tool, const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(kWaitMs);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString xdotool(const QStringList& arguments) { return run(u"xdotool"_s, arguments); }

    // The window whose title is exactly title, once it shows.
    QString waitForWindow(const QString& title) {
        QString found;
        [[maybe_unused]] const bool shown = QTest::qWaitFor(
            [&] {
                const QStringList shownWindows =
                    xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"."_s})
                        .split(u'\n', Qt::SkipEmptyParts);
                for (const QString& id : shownWindows) {
                    if (xdotool({u"getwindowname"_s, id}) == title) {
                        found = id;
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return found;
    }

    // Gives a window the keyboard and sends it keys, as the operator's keyboard would.
    void keys(const QString& window, const QStringList& keyNames) {
        xdotool({u"windowfocus"_s, u"--sync"_s, window});
        for (const QString& key : keyNames) {
            xdotool({u"key"_s, u"--clearmodifiers"_s, key});
            QTest::qWait(60);
        }
    }

    void click(const QString& window, QPoint at) {
        xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(at.x()),
                 QString::number(at.y()), u"click"_s, u"1"_s});
        QTest::qWait(150);
    }

    // True once no window titled title shows.
    bool waitUntilGone(const QString& title) {
        return QTest::qWaitFor(
            [&] {
                const QStringList shownWindows =
                    xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"."_s})
                        .split(u'\n', Qt::SkipEmptyParts);
                return std::none_of(shownWindows.begin(), shownWindows.end(),
                                    [&](const QString& id) {
                                        return xdotool({u"getwindowname"_s, id}) == title;
                                    });
            },
            kWaitMs);
    }

    // Answers the question box that is about to show with its default button, Yes, or with
    // Escape, No.
    void answer(bool yes) {
        const QString box = waitForWindow(u"◇rivo_rivo_Lbl_Post"_s);
        ASSERT_FALSE(box.isEmpty());
        keys(box, {yes ? u"Return"_s : u"Escape"_s});
    }
    void answerYes() { answer(true); }

    // Starts the program in the shop's folder, as from a terminal there; window is its main
    // window once it shows.
    void startProgram(QString& window) {
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(shop.path());
        program.start(QString::fromUtf8(RIVO_PROGRAM_PATH), {});
        ASSERT_TRUE(program.waitForStarted());
        window = waitForWindow(
            u"rivo　送り状印刷　< (定型封筒等　ｲﾝｸｼﾞｪｯﾄ/ﾚｰｻﾞｰﾌﾟﾘﾝﾀ対応)　> ver1.13"_s);
        ASSERT_FALSE(window.isEmpty());
        QTest::qWait(300);
    }

    std::unique_ptr<VirtualDisplay> display;
    QTemporaryDir runtime;
    QTemporaryDir shop;
    QProcessEnvironment environment;
    QProcess program;
};

TEST_F(OperatorWalkTest, PasteTransferChoosePrintAndClose) {
    // The shop registered the PDF printer for the sideways naga 3 envelope some day before.
    const SystemPackPrinter printers(std::make_shared<ScriptedPdfLocation>());
    const int pdfNumber = static_cast<int>(printers.PrinterNames().size()) - 1;
    const QString kind = paperKindTexts().at(4);
    writePrinterRegistration(IniFile(registrationPath(shop.path())), kind,
                             TPackPrinter::pdfPrinterName(),
                             {.printerNumber = QString::number(pdfNumber), .top = {}, .left = {}});

    QString window;
    ASSERT_NO_FATAL_FAILURE(startProgram(window));

    // Paste the order mail into the paste box and transfer it.
    run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-i"_s}, kOrderText.toUtf8());
    click(window, QPoint(300, 50));
    keys(window, {u"ctrl+v"_s});
    click(window, QPoint(74, 42));

    // The caret stands in the postal code: eight times Enter reaches the paper kind; the fifth
    // kind is the sideways naga 3 envelope.
    keys(window, QStringList(8, u"Return"_s) + QStringList(4, u"Down"_s));
    // An item name, then print from there.
    click(window, QPoint(355 + 100, 422 + 6 + 12));
    xdotool({u"type"_s, u"--delay"_s, u"50"_s, u"ABC"_s});

    // F12 shows the page to come; Escape closes it. Its print button (the default one) asks the
    // print question; No prints nothing.
    keys(window, {u"F12"_s});
    const QString preview = waitForWindow(u"印刷プレビュー"_s);
    ASSERT_FALSE(preview.isEmpty());
    keys(preview, {u"Escape"_s});
    ASSERT_TRUE(waitUntilGone(u"印刷プレビュー"_s));
    keys(window, {u"F12"_s});
    keys(waitForWindow(u"印刷プレビュー"_s), {u"Return"_s});
    answer(false);
    ASSERT_TRUE(waitUntilGone(u"印刷プレビュー"_s));
    EXPECT_TRUE(QDir(shop.path()).entryList({u"*.pdf"_s}).isEmpty());

    // The question's No left the caret in the first item line: print from there.
    keys(window, {u"F11"_s});
    answerYes();
    const QString saveDialog = waitForWindow(u"PDFファイルに保存"_s);
    ASSERT_FALSE(saveDialog.isEmpty());
    keys(saveDialog, {u"Return"_s});
    // The suggested name: the paper kind, the addressee and the day.
    const QString pdf = QDir(shop.path())
                            .filePath(u"長３封筒(横)_山田 太郎_%1.pdf"_s.arg(
                                QDate::currentDate().toString(u"yyyyMMdd"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pdf); }, kWaitMs))
        << QDir(shop.path()).entryList().join(u' ').toStdString();

    // Close with F2 and Yes.
    keys(window, {u"F2"_s});
    answerYes();
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(kWaitMs))
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const IniFile settings(QDir(shop.path()).filePath(u"rivo_Lbl_Post.ini"_s));
    const auto stored = [&settings](const char16_t* key) {
        return settings.readString(u"rv_Lbl_Postprn", QStringView(key), u"<missing>"_s);
    };
    EXPECT_EQ(stored(u"E_ZIP"), u"100-0001"_s);
    EXPECT_EQ(stored(u"E_AD1"), u"東京都千代田区千代田1-1"_s);
    EXPECT_EQ(stored(u"E_AD2"), u"サンプルビル3F"_s);
    EXPECT_EQ(stored(u"E_CUS"), u"山田 太郎"_s);
    EXPECT_EQ(stored(u"E_TEL"), u"03-0000-0000"_s);
    EXPECT_EQ(stored(u"E_G1"), u"ABC"_s);
    EXPECT_EQ(settings.readInteger(u"rv_Lbl_Postprn", u"ComboBox_SEL", -2), 4);
    // The folder the PDF went to is the next one's.
    EXPECT_EQ(stored(u"PdfSaveFolder"), QDir(shop.path()).absolutePath());

    // One page of the envelope's size, at 1200 dots per inch from the paper's corner: the name
    // at 240 units and the postal code at 220 units from the left (7.5 dots a unit), within one
    // dot.
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfPageSizePoints(pdf), QSizeF(666, 340));
    constexpr double kPointsPerDot = 72.0 / 1200.0;
    constexpr double kOneDot = kPointsPerDot;
    bool nameFound = false;
    bool zipFound = false;
    for (const PdfWord& word : readPdfWords(pdf)) {
        if (word.text == u"山田"_s) {
            nameFound = true;
            EXPECT_NEAR(word.xMin, 240 * 7.5 * kPointsPerDot, kOneDot);
        }
        if (word.text == u"〒100-0001"_s) {
            zipFound = true;
            EXPECT_NEAR(word.xMin, 220 * 7.5 * kPointsPerDot, kOneDot);
        }
    }
    EXPECT_TRUE(nameFound);
    EXPECT_TRUE(zipFound);
}

TEST_F(OperatorWalkTest, F9OpensTheOrderListWhichPrintsAShopExport) {
    const SystemPackPrinter printers(std::make_shared<ScriptedPdfLocation>());
    const int pdfNumber = static_cast<int>(printers.PrinterNames().size()) - 1;
    writePrinterRegistration(IniFile(registrationPath(shop.path())), paperKindTexts().at(4),
                             TPackPrinter::pdfPrinterName(),
                             {.printerNumber = QString::number(pdfNumber), .top = {}, .left = {}});
    ASSERT_TRUE(QFile::copy(
        qEnvironmentVariable("RIVO_SOURCE_DIR") + u"/tests/data/orders/order_list_three.csv"_s,
        QDir(shop.path()).filePath(u"orders.csv"_s)));
    // The paper kind chosen last time: the sideways naga 3 envelope.
    IniFile(QDir(shop.path()).filePath(u"rivo_Lbl_Post.ini"_s))
        .writeInteger(u"rv_Lbl_Postprn", u"ComboBox_SEL", 4);

    QString window;
    ASSERT_NO_FATAL_FAILURE(startProgram(window));

    // F9 opens the list; Ctrl+O asks for the export, named in the file dialog.
    keys(window, {u"F9"_s});
    const QString list = waitForWindow(u"一括印刷"_s);
    ASSERT_FALSE(list.isEmpty());
    keys(list, {u"ctrl+o"_s});
    const QString open = waitForWindow(u"CSVを開く"_s);
    ASSERT_FALSE(open.isEmpty());
    xdotool({u"type"_s, u"--delay"_s, u"50"_s, u"orders.csv"_s});
    keys(open, {u"Return"_s});
    ASSERT_TRUE(waitUntilGone(u"CSVを開く"_s));

    // Ctrl+P prints the three rows after one question, into the PDF file the dialog names.
    keys(list, {u"ctrl+p"_s});
    answerYes();
    const QString saveDialog = waitForWindow(u"PDFファイルに保存"_s);
    ASSERT_FALSE(saveDialog.isEmpty());
    keys(saveDialog, {u"ctrl+a"_s});
    xdotool({u"type"_s, u"--delay"_s, u"30"_s, QDir(shop.path()).filePath(u"batch.pdf"_s)});
    keys(saveDialog, {u"Return"_s});
    const QString pdf = QDir(shop.path()).filePath(u"batch.pdf"_s);
    // The PDF takes its name only once it is whole and on disk.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo::exists(pdf) && pdfPageCount(pdf) == 3; }, kWaitMs))
        << QDir(shop.path()).entryList().join(u' ').toStdString();

    // Escape closes the list; F2 and Yes end the program.
    keys(list, {u"Escape"_s});
    ASSERT_TRUE(waitUntilGone(u"一括印刷"_s));
    keys(window, {u"F2"_s});
    answerYes();
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(kWaitMs))
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);

    // The list stays in the working folder with its rows marked printed.
    QFile saved(QDir(shop.path()).filePath(u"rivo_order_list.json"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count("\"printed\": true"), 3);
}

}  // namespace

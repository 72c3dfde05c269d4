#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <tuple>

#include "app/date_picker.h"
#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/program_printer.h"
#include "print/paper_kind.h"
#include "printer/system_pack_printer.h"
#include "shop_files/ini_file.h"
#include "shop_files/printer_registration.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/form_start.h"
#include "tests/support/pdf_placement.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_prompter.h"
#ifndef _WIN32
#include "tests/support/small_file_system.h"
#endif
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// PDF coordinates are points, 72 to the inch, while the print code counts dots at 1200 to the
// inch. One point is 16.67 dots, so a tolerance of 1.0 after this conversion is about 0.06 points.
constexpr double kDotsPerPoint = 1200.0 / 72.0;

class PrintCommandTest : public testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so no test presses print on a window
    // that did not start.
    void SetUp() override {
        ASSERT_TRUE(showStarted(form));
        // The PDF printer is the last name in the list, whatever queues the machine has. With two
        // queues the list has three names and the index is 2.
        printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
        // Tests about a bad or declined file name overwrite this answer before they print.
        location->answer = pdfPath();
        form.Edit_Zip->setText(u"100-0001"_s);
        form.Edit_Add1->setText(u"東京都千代田区千代田1-1"_s);
        form.Edit_Add2->setText(u"サンプルビル3F"_s);
        form.Edit_Custo1->setText(u"山田太郎"_s);
        form.Edit_tel->setText(u"03-1111-2222"_s);
        form.Edit_G1->setText(u"品物一"_s);
        form.Edit_G2->setText(u"品物二"_s);
        form.Edit_G3->setText(u"品物三"_s);
        form.Edit_MyZip->setText(u"530-0001"_s);
        form.Edit_MyADD1->setText(u"大阪府大阪市北区"_s);
        form.Edit_MyADD2->setText(u"梅田ビル"_s);
        form.Edit_My->setText(u"依頼主商店"_s);
        form.ComboBox_SEL->setCurrentIndex(0);
        // A known starting focus lets the tests tell the outcomes apart: answering no moves it to
        // Edit_G1, a finished print leaves it here.
        form.Edit_Zip->setFocus();
    }

    // Replaces the scripted answers rather than adding to them, so a test can print several times
    // and each press has one answer waiting. The click is delivered before the call returns, so
    // callers inspect the result directly.
    void pressPrint(bool answer) {
        prompter.answers = {answer};
        QTest::mouseClick(form.SpeedButton_F[10], Qt::LeftButton);
    }

    QString pdfPath() const { return folder.filePath(u"slip.pdf"_s); }
    // Hidden files count too, so a temporary file left beside the target by a job would show up.
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A snapshot to compare before and after a print. Edit_MyTEL is included although SetUp gives
    // it no text: whatever it starts with has to survive as well.
    QStringList fieldTexts() const {
        QStringList texts;
        for (const LimitedLineEdit* edit :
             {form.Edit_Zip, form.Edit_Add1, form.Edit_Add2, form.Edit_Custo1, form.Edit_tel,
              form.Edit_G1, form.Edit_G2, form.Edit_G3, form.Edit_MyZip, form.Edit_MyADD1,
              form.Edit_MyADD2, form.Edit_My, form.Edit_MyTEL}) {
            texts.append(edit->text());
        }
        return texts;
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
    ScopedPrinter installed{printer};
    ScriptedPrompter prompter;
    TForm_Main form{&prompter};
};

TEST_F(PrintCommandTest, AnsweringNoFocusesTheFirstItemLineAndPrintsNothing) {
    // Marker values: a print that gets going replaces both with 1200, so finding 77 and 78
    // afterwards shows that the command stopped at the question.
    form.Label_dpix->setText(u"77"_s);
    form.Label_dpiy->setText(u"78"_s);
    pressPrint(false);
    EXPECT_EQ(prompter.questions, QStringList{u"印刷しますか?"_s});
    EXPECT_EQ(QApplication::focusWidget(), form.Edit_G1);
    EXPECT_EQ(form.Label_dpix->text(), u"77"_s);
    EXPECT_EQ(form.Label_dpiy->text(), u"78"_s);
    // An empty list of suggestions means nobody was asked for a file name, so the refusal took
    // effect before the job was opened.
    EXPECT_TRUE(location->suggestions.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(PrintCommandTest, YesStoresTheEffectiveResolutionAndPrintsOneJobLeavingTheWindowAsItWas) {
    const QStringList before = fieldTexts();
    pressPrint(true);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(form.Label_dpix->text(), u"1200"_s);
    EXPECT_EQ(form.Label_dpiy->text(), u"1200"_s);
    // The save dialog starts at the paper kind, the addressee and the day, in the working folder.
    EXPECT_EQ(location->suggestions,
              QStringList{QDir::current().absoluteFilePath(u"角２封筒(縦)A4_山田太郎_%1.pdf"_s.arg(
                  QDate::currentDate().toString(u"yyyyMMdd"_s)))});
    // Compares the whole listing, not just the presence of the file, so a second job or a leftover
    // would fail here.
    EXPECT_EQ(folderEntries(), QStringList{u"slip.pdf"_s});
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit_Zip);
    EXPECT_FALSE(printer.Printing());
}

TEST_F(PrintCommandTest, A5KindsPrintTheirSlipDatedByTheirOwnPickerOnOnePage) {
    // Both pickers start at the day the window was shown; each document prints its own.
    EXPECT_EQ(form.DateTimePicker_ASLP_DATE->date(), form.DateTimePicker_1->date());
    EXPECT_EQ(form.DateTimePicker_31->date(), form.DateTimePicker_1->date());
    // The two dates differ from each other and from the common starting day, so a slip that took
    // its date from the wrong picker would not contain the expected text.
    form.DateTimePicker_ASLP_DATE->setDate(QDate(2026, 11, 3));
    form.DateTimePicker_31->setDate(QDate(2027, 1, 20));
    const std::tuple<int, QString, QDate> documents[] = {
        {6, u"納品書"_s, QDate(2026, 11, 3)},
        {7, u"領"_s, QDate(2027, 1, 20)},
    };
    for (const auto& [kind, title, date] : documents) {
        // Built with the system locale at run time, so the expectation holds on machines with
        // different date formats.
        const QString printedDate = QLocale::system().toString(date, QLocale::ShortFormat);
        // Both rounds write to the same path. The second finds its own title and date only if its
        // job replaced the first PDF.
        form.ComboBox_SEL->setCurrentIndex(kind);
        pressPrint(true);
        EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
        // The PDF leaves out the empty page the layout ends with.
        EXPECT_EQ(pdfPageCount(pdfPath()), 1) << kind;
        QStringList firstPage;
        for (const PdfWord& word : readPdfWords(pdfPath())) {
            EXPECT_EQ(word.page, 1) << word.text.toStdString();
            firstPage.append(word.text);
        }
        // Counts words equal to the whole title, so a longer word that merely contains it is not
        // taken for the heading.
        EXPECT_EQ(firstPage.count(title), 1) << kind;
        // A short date may hold blanks ("3 Nov 2026"), which part it into words.
        EXPECT_TRUE(firstPage.join(u' ').contains(printedDate))
            << kind << " " << printedDate.toStdString();
        EXPECT_TRUE(firstPage.contains(u"山田太郎"_s)) << kind;
        EXPECT_TRUE(firstPage.contains(u"依頼主商店"_s)) << kind;
    }
}

TEST_F(PrintCommandTest, NoPaperKindPrintsOneEmptyPage) {
    // Index -1 clears the combo box selection. The job still runs and yields a page, but no layout
    // draws text on it.
    form.ComboBox_SEL->setCurrentIndex(-1);
    pressPrint(true);
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(pdfPageCount(pdfPath()), 1);
    EXPECT_TRUE(readPdfWords(pdfPath()).empty());
}

TEST_F(PrintCommandTest, OffsetThatIsNoIntegerCancelsTheJobAndShowsTheConversionError) {
    // The offset is text until the job needs it as a number, so the failure comes after the
    // operator said yes. The job must then vanish completely: one message, no file, and no job
    // left open.
    form.Label_Prn_Top->setText(u"abc"_s);
    const QStringList before = fieldTexts();
    pressPrint(true);
    EXPECT_EQ(prompter.errors, QStringList{u"'abc' は有効な整数値ではありません"_s});
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(fieldTexts(), before);
    // The faulty text stays in place, so the operator can see what was rejected.
    EXPECT_EQ(form.Label_Prn_Top->text(), u"abc"_s);
}

TEST_F(PrintCommandTest, ErrorWhileOpeningTheJobIsShownWithNothingToCancel) {
    location->answer = folder.filePath(u"missing/slip.pdf"_s);
    pressPrint(true);
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.front().startsWith(u"PDFファイル "_s));
    EXPECT_TRUE(prompter.errors.front().endsWith(
        u"を作成できません: ファイルまたはフォルダが見つかりません"_s));
    EXPECT_EQ(form.Label_dpix->text(), u"1200"_s);
    EXPECT_FALSE(printer.Printing());
}

#ifndef _WIN32
// A disk that fills up while the slip's PDF is written: the earlier PDF stays and the reason
// is shown; the window does not say it was saved. The small disk is one of Linux's own.
TEST_F(PrintCommandTest, AFullDiskKeepsTheEarlierPdfAndSaysWhy) {
    const SmallFileSystem disk(4 * 1024 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a file system of its own can only be mounted as root";
    }
    const QString target = disk.filePath(u"slip.pdf"_s);
    const QByteArray earlier = "%PDF-1.4 the earlier, whole file\n";
    writeBytes(target, earlier);
    disk.fillLeaving(4096);
    location->answer = target;
    pressPrint(true);
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_EQ(prompter.errors.first(),
              u"PDFファイル %1 を書き出せません: ディスクの空き容量が足りません"_s.arg(target));
    EXPECT_EQ(contentOf(target), earlier);
    EXPECT_FALSE(form.Panel_HelpMess->text().contains(u"保存しました"_s));
    EXPECT_FALSE(printer.Printing());
}
#endif

TEST_F(PrintCommandTest, DecliningToNameThePdfEndsQuietly) {
    // An empty optional stands for an operator who closes the save dialog. That counts as a
    // choice, not as an error, so no message may appear.
    location->answer.reset();
    pressPrint(true);
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_FALSE(printer.Printing());
}

// Where the layouts put the postal code and the name: face, size and layout position.
struct Placed {
    // Sizes are in points and positions in layout units, which become 7.5 dots each at 1200 dpi.
    QString face;
    int size;
    int x;
    int y;
};

// One row of the table below: the paper kind's index in the combo box, what its layout should
// print and where, and the paper itself.
struct KindOnPaper {
    int kind;
    // The text as it is printed, not as it was typed: kinds 2 to 5 put a postal mark in front of
    // the code, kinds 0 and 1 print it bare.
    QString zipText;
    Placed zip;
    Placed name;
    QSizeF paperMillimetres;
};

// gtest finds this overload by argument type and uses it to describe a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const KindOnPaper& kind, std::ostream* out) {
    *out << "paper kind " << kind.kind;
}

// Both faces have to be defined before the table, which copies them while it is being initialised;
// within one source file that happens in order of definition.
const QString kLucida = u"Lucida Sans Unicode"_s;
const QString kMincho = u"ＭＳ Ｐ明朝"_s;

// Each kind on a PDF page the size of its paper: the page size, and where the layouts put the
// postal code and the name (the A5 slips are measured in a5_print_test).
const KindOnPaper kKinds[] = {
    {0, u"100-0001"_s, {kLucida, 11, 300, 666}, {kMincho, 18, 320, 850}, {240, 332}},
    {1, u"100-0001"_s, {kLucida, 11, 241, 476}, {kMincho, 18, 261, 660}, {216, 277}},
    {2, u"〒100-0001"_s, {kLucida, 10, 120, 390}, {kMincho, 12, 160, 590}, {190, 240}},
    {3, u"〒100-0001"_s, {kLucida, 10, 120, 430}, {kMincho, 12, 140, 560}, {120, 235}},
    {4, u"〒100-0001"_s, {kLucida, 10, 220, 140}, {kMincho, 12, 240, 250}, {235, 120}},
    {5, u"〒100-0001"_s, {kLucida, 10, 80, 240}, {kMincho, 12, 110, 350}, {100, 148}},
};

// Inherits the filled form and the PDF printer, and runs its test once per row of the table.
class PrintedKind : public PrintCommandTest, public testing::WithParamInterface<KindOnPaper> {};

TEST_P(PrintedKind, PdfPageIsThePaperAndHasTheNameAndPostalCodeWhereTheLayoutPutsThem) {
    const KindOnPaper& kind = GetParam();
    form.ComboBox_SEL->setCurrentIndex(kind.kind);
    // The offsets are whole dots and are not scaled. They differ in size and sign, so swapping top
    // and left or dropping a minus would move the text well beyond the tolerance.
    form.Label_Prn_Top->setText(u"24"_s);
    form.Label_Prn_Left->setText(u"-13"_s);
    pressPrint(true);
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(pdfPageCount(pdfPath()), 1);
    // A PDF page is whole points: within a point (0.35 mm) of the paper.
    const QSizeF page = pdfPageSizePoints(pdfPath());
    // For kind 0, 240 mm * 72 / 25.4 is 680.3 points, and a page of 680 or 681 points is accepted.
    EXPECT_NEAR(page.width(), kind.paperMillimetres.width() * 72 / 25.4, 1.0);
    EXPECT_NEAR(page.height(), kind.paperMillimetres.height() * 72 / 25.4, 1.0);

    // Positions are measured from the paper's corner: the page has no border.
    const QPointF origin(0, 0);
    const std::vector<PdfWord> words = readPdfWords(pdfPath());
    for (const auto& [text, placed] :
         {std::pair{kind.zipText, kind.zip}, std::pair{u"山田太郎"_s, kind.name}}) {
        // Looks for the complete text as one word, so a name or code broken into pieces in the PDF
        // is not found.
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const PdfWord& w) { return w.text == text; });
        ASSERT_NE(word, words.end()) << text.toStdString();
        EXPECT_EQ(word->page, 1);
        // 1200 dpi: 7.5 dots per layout unit, halves away from zero.
        const double x = origin.x() + std::floor(placed.x * 7.5 + 0.5) - 13;
        // For the postal code of kind 0 this starts from 666 * 7.5 + 24 = 5019. The last term
        // depends on the font: the reader's top of a word is not the top of the cell the layout
        // positions.
        const double y =
            origin.y() + std::floor(placed.y * 7.5 + 0.5) + 24 +
            popplerTopBelowCell(
                canvasFont({placed.face, placed.size, Qt::black, FontStyle::Regular}, 1200), text,
                &printer.device());
        EXPECT_NEAR(word->xMin * kDotsPerPoint, x, 1.0) << text.toStdString();
        EXPECT_NEAR(word->yMin * kDotsPerPoint, y, 1.0) << text.toStdString();
    }
    // The sender's position is not in the table, so it is checked for presence alone.
    const auto sender = std::find_if(words.begin(), words.end(),
                                     [](const PdfWord& w) { return w.text == u"依頼主商店"_s; });
    EXPECT_NE(sender, words.end());
}

// The suffix has to be unique and made of letters, digits or underscores. The kind number gives
// Kind0 to Kind5, which also makes single kinds easy to select by filter.
INSTANTIATE_TEST_SUITE_P(SixKinds, PrintedKind, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindOnPaper>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(PrintCommandTest, PrintsThroughACupsQueueChosenByNumber) {
    const QStringList names = printer.PrinterNames();
    RIVO_NEED_CUPS_TEST_QUEUES(names);
    printer.setIndex(static_cast<int>(names.indexOf(u"RivoPDF2"_s)));
    form.ComboBox_SEL->setCurrentIndex(3);
    // Work still in the spooler could write its file after the listing below is taken and then
    // pass for this job's output.
    ASSERT_TRUE(waitUntilCupsIsIdle(60000));
    const QStringList before = cupsPdfOutputFiles();

    pressPrint(true);
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    // A queue needs no file name, so the PDF location must not have been asked.
    EXPECT_TRUE(location->suggestions.isEmpty());
    ASSERT_TRUE(waitUntilCupsIsIdle(60000));
    QStringList produced = cupsPdfOutputFiles();
    // The output folder belongs to the spooler and may hold older files; what remains after this
    // subtraction came from this print.
    produced.removeIf([&](const QString& file) { return before.contains(file); });
    ASSERT_EQ(produced.size(), 1) << produced.join(u" "_s).toStdString();
    EXPECT_EQ(pdfPageCount(produced.front()), 1);

    // The page came through the spooler as pictures of glyphs: look for ink at the name.
    const QPointF origin = printer.device().pageRect(QPrinter::DevicePixel).topLeft();
    // At 100 pixels to the inch one pixel covers 12 of the 1200 dots, which is the divisor used in
    // the lambda below.
    const QImage page = renderPdfPage(produced.front(), 1, 100);
    ASSERT_FALSE(page.isNull());
    // Takes a rectangle in dots and counts the pixels darker than middle grey. toAlignedRect
    // rounds outwards, so pixels partly covered by the edge are included.
    const auto inkIn = [&page](QRectF dots) {
        const QRect pixels = QRectF(dots.topLeft() / 12, dots.size() / 12).toAlignedRect();
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return ink;
    };
    // The name (12 points, 200 dots high) at 140, 560 units.
    const QPointF name = origin + QPointF(1050, 4200);
    // The box is about 67 by 17 pixels. A threshold of 20 is far below what four characters leave
    // but above a few stray dots.
    EXPECT_GT(inkIn(QRectF(name, QSizeF(800, 200))), 20);
    // The same box 300 dots higher must be blank, so a page that is dark all over or shifted
    // upwards does not pass.
    EXPECT_EQ(inkIn(QRectF(name - QPointF(0, 300), QSizeF(800, 200))), 0);
    // This file lies outside the temporary folder and would otherwise stay behind.
    QFile::remove(produced.front());
}

}  // namespace

namespace {

// A print asked for before the window's first paint, while the registered printer is not yet
// current, still goes to the registered printer.
TEST(PrintAtStart, PrintBeforeTheFirstPaintGoesToTheRegisteredPrinter) {
    QTemporaryDir folder;
    const auto location = std::make_shared<ScriptedPdfLocation>();
    const QString pdf = folder.filePath(u"slip.pdf"_s);
    location->answer = pdf;
    SystemPackPrinter printer{location};
    ScopedPrinter installed{printer};
    const int pdfNumber = static_cast<int>(printer.PrinterNames().size()) - 1;
    const QString registration = registrationPath(QDir::currentPath());
    writePrinterRegistration(IniFile(registration), paperKindTexts().at(0),
                             TPackPrinter::pdfPrinterName(),
                             {.printerNumber = QString::number(pdfNumber), .top = {}, .left = {}});

    ScriptedPrompter prompter;
    prompter.answers = {true};
    TForm_Main form{&prompter};
    form.show();
    ASSERT_TRUE(form.printerPending());
    form.SpeedButton_F11Click();
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    EXPECT_FALSE(form.printerPending());
    EXPECT_EQ(printer.Index(), pdfNumber);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    QFile::remove(registration);
}

}  // namespace

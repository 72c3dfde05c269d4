// The print preview: F12 and its button open it, Escape closes it, its print button asks the
// print question, and what it shows is the page the PDF printer writes, picture for picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/slip_preview_dialog.h"
#include "controls/num_edit.h"
#include "print/pack_printer.h"
#include "print/paper_kind.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The PDF page is rendered at this resolution and the preview picture takes its size from that, so
// both follow it. The pixel shifts and the minimum of ink pixels in the test of every kind are
// worked out for 100 and must change with it.
constexpr int kDpi = 100;

// The sheet the preview shows, drawn as its view draws it, at dpi.
QImage previewImage(SlipPreviewDialog& dialog, const QSize& size) {
    // QPrintPreviewWidget gives no access to its view, so it is looked up among the children. Each
    // failure here returns a null image, which compare() then reports as well.
    auto* view = dialog.Preview->findChild<QGraphicsView*>();
    if (view == nullptr || view->scene() == nullptr) {
        ADD_FAILURE() << "the preview has no view";
        return {};
    }
    // The page stands at the origin of the scene, in dots of the printer.
    const QList<QGraphicsItem*> pages = view->scene()->items();
    // A slip fits one sheet; a second item would mean that an extra page is shown, and taking the
    // first would hide it.
    if (pages.size() != 1) {
        ADD_FAILURE() << pages.size() << " pages shown";
        return {};
    }
    // The item is larger than the paper by a border on each side, and the paper's corner is at the
    // origin, so the border is the negated left edge. With left at -10 and a width of 1020, the
    // paper is 1020 - 2 * 10 = 1000 wide.
    const QRectF item = pages.front()->boundingRect();
    const qreal border = -item.left();
    const QRectF paper(0, 0, item.width() - 2 * border, item.height() - 2 * border);
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without the view's own hints the strokes could be smoothed differently from what the user
    // sees.
    painter.setRenderHints(view->renderHints());
    // The paper is stretched to exactly the size asked for. Keeping the aspect ratio could leave a
    // blank strip, because the size comes from a page rounded to whole pixels.
    view->scene()->render(&painter, QRectF(QPointF(), QSizeF(size)), paper, Qt::IgnoreAspectRatio);
    return image;
}

// How far two pictures of one page differ. A pixel differs when no pixel of the other picture
// within one pixel of it has nearly its grey, so that edges rasterised a pixel apart by the two
// renderers do not count; and the ink of each, the darkness summed, tells a bold from a
// regular face.
struct Difference {
    // The defaults are the worst values, so a comparison that returns early also fails the checks
    // for likeness.
    double differingShare = 1;
    double inkRatio = 0;
    // Counted in the first picture only, to show that two blank pages are not taken for a match.
    qint64 inkPixels = 0;
};

// The share of differing pixels is the same in either order, but the ink ratio is a to b and the
// ink pixels are those of a, so the order of the arguments matters.
Difference compare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        ADD_FAILURE() << "sizes differ: " << a.width() << "x" << a.height() << " and " << b.width()
                      << "x" << b.height();
        return {};
    }
    // One byte per pixel lets the loops below index a scan line by x.
    const QImage greyA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage greyB = b.convertToFormat(QImage::Format_Grayscale8);
    const int width = a.width();
    const int height = a.height();
    // Whether grey stands within one pixel of (x, y) in picture.
    const auto nearby = [width, height](const QImage& picture, int x, int y, int grey) {
        // The window is cut off at the edges of the picture: inside it is 3 by 3 pixels, in a
        // corner 2 by 2.
        for (int row = std::max(0, y - 1); row <= std::min(height - 1, y + 1); ++row) {
            const uchar* line = picture.constScanLine(row);
            for (int column = std::max(0, x - 1); column <= std::min(width - 1, x + 1); ++column) {
                // Grey 200 passes for white, being 55 away from 255, while grey 180 is 75 away and
                // does not.
                if (std::abs(line[column] - grey) <= 64) {
                    return true;
                }
            }
        }
        return false;
    };
    Difference difference;
    qint64 differing = 0;
    qint64 inkA = 0;
    qint64 inkB = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* rowA = greyA.constScanLine(y);
        const uchar* rowB = greyB.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Both directions are needed. A thin line found only in b goes unnoticed from a, whose
            // white pixel finds white beside the line, but the line's own dark pixel finds nothing
            // dark in a. A pixel counts once even when both directions fail.
            differing += !nearby(greyB, x, y, rowA[x]) || !nearby(greyA, x, y, rowB[x]);
            inkA += 255 - rowA[x];
            inkB += 255 - rowB[x];
            difference.inkPixels += rowA[x] < 128;
        }
    }
    difference.differingShare = double(differing) / (double(width) * height);
    // A blank second picture gives 0 instead of a division by zero, and 0 is far outside the
    // tolerance around 1.
    difference.inkRatio = inkB == 0 ? 0 : double(inkA) / double(inkB);
    return difference;
}

// The picture moved by (dx, dy) pixels, white where nothing comes in.
QImage shifted(const QImage& image, int dx, int dy) {
    QImage result(image.size(), QImage::Format_Grayscale8);
    result.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so nothing is still painting on
    // the image when it is returned. What moves past an edge is cut off.
    QPainter(&result).drawImage(dx, dy, image);
    return result;
}

// Starts the window with a filled slip for each test. The helpers choose a paper kind on the PDF
// printer, open the preview and print, so a test can set the two results side by side.
class FormMainPreviewTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        // The PDF printer is taken to be the last name in the list, so its number depends on how
        // many printers the machine has.
        pdfNumber = static_cast<int>(printer.PrinterNames().size()) - 1;
        start();
        // Recipient, goods, sender and number fields are all filled, so that each kind has
        // something to draw; a nearly blank page would fail the check on ink pixels.
        form->Edit_Zip->setText(u"100-0001"_s);
        form->Edit_Add1->setText(u"東京都千代田区千代田1-1"_s);
        form->Edit_Add2->setText(u"サンプルビル3F"_s);
        form->Edit_Custo1->setText(u"山田太郎"_s);
        form->Edit_tel->setText(u"03-1111-2222"_s);
        form->Edit_G1->setText(u"品物一"_s);
        form->Edit_G2->setText(u"品物二"_s);
        form->Edit_MyZip->setText(u"530-0001"_s);
        form->Edit_MyADD1->setText(u"大阪府大阪市北区"_s);
        form->Edit_My->setText(u"依頼主商店"_s);
        form->NumEdit_1->setText(u"3"_s);
        form->NumEdit_2->setText(u"4115"_s);
        form->NumEdit_3->setText(u"12345"_s);
        form->NumEdit_31->setText(u"1234567"_s);
    }

    // Chooses kind with the PDF printer current, as its registration would make it.
    void pdfFor(int kind) {
        // The kind comes first, because choosing it loads its registered printer number into the
        // label. Set earlier, the PDF number would be overwritten before the click applies it.
        choose(kind);
        form->Label_PrinterIndex->setText(QString::number(pdfNumber));
        form->SpeedButton_PRNSETClick();
        // A failed ASSERT leaves only this helper; the calling test runs on, already marked as
        // failed.
        ASSERT_EQ(printer.Index(), pdfNumber);
    }

    void press(QWidget* field, int key) {
        // The key acts on the field that has the focus, as it would for a user.
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key));
    }

    // Opens the preview with F12 in the first item line and lets look at it; closes it after.
    void withPreview(const std::function<void(SlipPreviewDialog&)>& look) {
        // The handler is set up before the key is pressed, because the modal dialog holds up
        // press() until it closes. For the same reason the reference to look stays valid while the
        // handler runs.
        whenModal<SlipPreviewDialog>([&look](SlipPreviewDialog& shown) {
            look(shown);
            // Ends the dialog's loop; without it the key press would not return.
            shown.reject();
        });
        press(form->Edit_G1, Qt::Key_F12);
    }

    // The PDF the print command writes now.
    QString printPdf(const QString& name) {
        const QString pdf = folder.filePath(name);
        // The file name and the single yes are laid out beforehand, since the click asks for both
        // while it runs.
        location->answer = pdf;
        prompter.answers = {true};
        form->SpeedButton_F11Click();
        // An ASSERT cannot be used in a function that returns a value, so a failed print shows
        // here and again when the caller counts the pages.
        EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
        return pdf;
    }

    int pdfNumber = 0;
};

TEST_F(FormMainPreviewTest, F12FromTheFieldsOpensThePreviewAndEscapeClosesItChangingNothing) {
    // An unlikely value as a marker: the check at the end finds it changed if opening the preview
    // writes to this label.
    form->Label_dpix->setText(u"77"_s);
    choose(6);
    for (QWidget* field :
         std::initializer_list<QWidget*>{form->Edit_Zip, form->Edit_Custo1, form->Edit_G2,
                                         form->NumEdit_1, form->NumEdit_2, form->Edit_MyTEL}) {
        // The expectations inside the handler do not run when no dialog opens, so the flag is what
        // makes that case fail.
        bool shown = false;
        whenModal<SlipPreviewDialog>([&shown](SlipPreviewDialog& preview) {
            shown = true;
            EXPECT_EQ(preview.windowTitle(), u"印刷プレビュー"_s);
            QTest::keyClick(&preview, Qt::Key_Escape);
        });
        press(field, Qt::Key_F12);
        EXPECT_TRUE(shown) << field->objectName().toStdString();
    }
    // Not in the paper-kind list or the paste box, as F11.
    for (QWidget* field :
         {static_cast<QWidget*>(form->ComboBox_SEL), static_cast<QWidget*>(form->Memo1)}) {
        // No handler is set up here, because the key must open nothing.
        press(field, Qt::Key_F12);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Opening the preview is not printing: it asks no question and proposes no PDF file name.
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_TRUE(location->suggestions.isEmpty());
    EXPECT_EQ(form->Label_dpix->text(), u"77"_s);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPreviewTest, ThePreviewsPrintButtonAsksThePrintQuestion) {
    pdfFor(4);
    const QString pdf = folder.filePath(u"slip.pdf"_s);
    location->answer = pdf;
    // No comes first, while the file does not exist yet. The other way round, the file written
    // after yes would still be there and the check after no would fail.
    for (const bool yes : {false, true}) {
        prompter.questions.clear();
        prompter.answers = {yes};
        whenModal<SlipPreviewDialog>([](SlipPreviewDialog& shown) {
            QTest::mouseClick(shown.Button_Print, Qt::LeftButton);
        });
        // The buttons are counted from 0, so index 11 belongs to F12.
        QTest::mouseClick(form->SpeedButton_F[11], Qt::LeftButton);
        EXPECT_EQ(prompter.questions, QStringList{u"印刷しますか?"_s});
        EXPECT_EQ(QFile::exists(pdf), yes);
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
}

// For each kind the PDF is printed first and the preview drawn at the size of its rendered page,
// so the two can be compared pixel by pixel.
TEST_F(FormMainPreviewTest, ThePreviewIsThePdfPictureForEveryKindAndAnOffsetMovesBothAlike) {
    for (int kind = 0; kind < 8; ++kind) {
        pdfFor(kind);
        QImage unshifted;
        // The pass without offset comes first, because its picture is the base that the pass with
        // offset is measured against.
        for (const bool offset : {false, true}) {
            // Set after pdfFor(), since choosing the kind loads the registered offsets into these
            // labels.
            form->Label_Prn_Top->setText(offset ? u"240"_s : u"0"_s);
            form->Label_Prn_Left->setText(offset ? u"-120"_s : u"0"_s);
            // The bool is written as 0 or 1, so kind 3 with its offset gives kind3_1.pdf and no
            // pass overwrites the file of another.
            const QString pdf = printPdf(u"kind%1_%2.pdf"_s.arg(kind).arg(offset));
            ASSERT_EQ(pdfPageCount(pdf), 1);
            const QImage printed = renderPdfPage(pdf, 1, kDpi);
            QImage shown;
            // If the preview does not open, shown stays null and compare() reports it.
            withPreview([&](SlipPreviewDialog& preview) {
                EXPECT_EQ(preview.Preview->pageCount(), 1) << kind;
                EXPECT_TRUE(preview.Label_SheetWarning->isHidden()) << kind;
                shown = previewImage(preview, printed.size());
            });
            const Difference difference = compare(shown, printed);
            // For looking at a failure by eye: setting the variable, even to nothing, keeps both
            // pictures of each pass.
            if (qEnvironmentVariableIsSet("RIVO_KEEP_PICTURES")) {
                shown.save(u"/tmp/preview_%1_%2.png"_s.arg(kind).arg(offset));
                printed.save(u"/tmp/printed_%1_%2.png"_s.arg(kind).arg(offset));
            }
            EXPECT_GT(difference.inkPixels, 300) << kind;
            // At most one pixel in 500 may differ. An A4 page of 827 by 1169 pixels has 966763, so
            // about 1930 are allowed.
            EXPECT_LT(difference.differingShare, 0.002) << "kind " << kind << " offset " << offset;
            EXPECT_NEAR(difference.inkRatio, 1.0, 0.03) << "kind " << kind << " offset " << offset;
            if (offset) {
                // 240 dots down and 120 dots left at 1200 dpi: 20 and 10 pixels at 100 dpi.
                EXPECT_LT(compare(shown, shifted(unshifted, -10, 20)).differingShare, 0.002)
                    << kind;
                // The counter-check: the offset must be large enough for the measure to notice, or
                // the match with the shifted picture would prove nothing.
                EXPECT_GT(compare(shown, unshifted).differingShare, 0.002) << kind;
            }
            // Only the first pass needs this. The variable is declared anew for each kind, so no
            // picture carries over to the next.
            unshifted = shown;
        }
    }
}

TEST_F(FormMainPreviewTest, AnAddressTooLongForThePaperIsWarnedOfBeforePrinting) {
    pdfFor(5);
    // Twice what a postcard's line holds at half width.
    form->Edit_Add1->setText(QString(90, u'東'));
    withPreview([](SlipPreviewDialog& preview) {
        EXPECT_FALSE(preview.Label_SheetWarning->isHidden());
        EXPECT_EQ(preview.Label_SheetWarning->text(),
                  u"用紙に収まりません: おところ① (半分の幅に縮めても右端を越えます)"_s);
    });
    form->Edit_Add1->setText(QString(30, u'東'));
    withPreview(
        [](SlipPreviewDialog& preview) { EXPECT_TRUE(preview.Label_SheetWarning->isHidden()); });
}

TEST_F(FormMainPreviewTest, OnAPrinterItShowsItsSheetAndWarnsWhenItIsNotThePapers) {
    RIVO_NEED_CUPS_TEST_QUEUES(printer.PrinterNames());
    // The number is looked up by name, because it depends on the order in which the spooler lists
    // its queues.
    const int tray = static_cast<int>(printer.PrinterNames().indexOf(u"RivoTray"_s));
    choose(4);
    form->Label_PrinterIndex->setText(QString::number(tray));
    form->SpeedButton_PRNSETClick();
    // The driver's A4 with its border of 12 points.
    withPreview([](SlipPreviewDialog& preview) {
        // 12 points are 12 / 72 * 25.4 = 4.23 mm on each side, so 210 - 8.47 gives 201.5 and 297 -
        // 8.47 gives 288.5.
        EXPECT_EQ(
            preview.Label_Sheet->text(),
            u"プリンタ: RivoTray　用紙: A4 210 × 297 mm（縦）　印刷できる範囲: 201.5 × 288.5 mm"_s);
        EXPECT_FALSE(preview.Label_SheetWarning->isHidden());
        EXPECT_EQ(preview.Label_SheetWarning->text(),
                  u"警告: 用紙の大きさが「長３封筒(横)」(235 × 120 mm) と違います。"
                  u"プリンタの用紙の設定を確かめてください"_s);
        EXPECT_EQ(preview.Preview->pageCount(), 1);
    });
    // A5 on its side is the delivery note's sheet.
    choose(6);
    form->Label_PrinterIndex->setText(QString::number(tray));
    form->SpeedButton_PRNSETClick();
    // The sheet is set once the tray printer is current, so that it applies to that one. No paper
    // source is named. A5 upright is 148 by 210 mm, and landscape makes it 210 by 148.
    printer.applyPaperSetup({u"A5"_s, std::nullopt, u"landscape"_s});
    withPreview([](SlipPreviewDialog& preview) {
        EXPECT_TRUE(preview.Label_SheetWarning->isHidden());
        EXPECT_TRUE(preview.Label_Sheet->text().contains(u"A5 210 × 148 mm（横）"_s))
            << preview.Label_Sheet->text().toStdString();
        // Without the empty page the layout ends with.
        EXPECT_EQ(preview.Preview->pageCount(), 1);
    });
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FormMainPreviewTest, ZoomsToFitToAPercentageAndByControlWheel) {
    pdfFor(0);
    withPreview([](SlipPreviewDialog& preview) {
        QPrintPreviewWidget* view = preview.Preview;
        QComboBox* zoom = preview.ComboBox_Zoom;
        EXPECT_EQ(zoom->currentText(), u"ページ全体"_s);
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView);
        QStringList entries;
        for (int i = 0; i < zoom->count(); ++i) {
            entries.append(zoom->itemText(i));
        }
        EXPECT_EQ(entries,
                  (QStringList{u"ページ全体"_s, u"幅に合わせる"_s, u"50 %"_s, u"75 %"_s, u"100 %"_s,
                               u"150 %"_s, u"200 %"_s, u"300 %"_s, u"400 %"_s}));
        // Entry 1 is the fit to the width, by the list just checked.
        zoom->setCurrentIndex(1);
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // The percentage entries carry their number as item data, so they can be found without the
        // wording; 100 stands for a factor of 1.0.
        zoom->setCurrentIndex(zoom->findData(100));
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 1.0);

        // A scroll area receives its wheel events on the viewport, not on the view itself.
        QWidget* surface = view->findChild<QGraphicsView*>()->viewport();
        const auto wheel = [surface](int delta, Qt::KeyboardModifiers modifiers) {
            // Qt wants the position both within the widget and on the screen. The delta is in
            // eighths of a degree, so 120 is one notch of a common wheel.
            const QPointF at(surface->width() / 2.0, surface->height() / 2.0);
            QWheelEvent event(at, surface->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            // sendEvent() returns after the event is handled, so the zoom can be checked at once.
            QApplication::sendEvent(surface, &event);
        };
        wheel(120, Qt::ControlModifier);
        EXPECT_EQ(zoom->currentText(), u"150 %"_s);
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 1.5);
        // From 150 three notches reach 400 by way of 200 and 300; the other three must stay there
        // and not wrap round.
        for (int step = 0; step < 6; ++step) {
            wheel(120, Qt::ControlModifier);
        }
        EXPECT_EQ(zoom->currentText(), u"400 %"_s);
        // From 400 six notches go through 300, 200, 150, 100 and 75 to 50, and the last three must
        // stay at 50.
        for (int step = 0; step < 9; ++step) {
            wheel(-120, Qt::ControlModifier);
        }
        EXPECT_EQ(zoom->currentText(), u"50 %"_s);
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 0.5);
        // Without Control the wheel scrolls and leaves the zoom.
        wheel(-120, Qt::NoModifier);
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 0.5);
        // From a fitted page the wheel goes to the next step from what shows.
        zoom->setCurrentIndex(0);
        // Read before the wheel turns, as the factor changes with it. A page fitted at 62 percent,
        // for example, has to land on an entry above 62.
        const double fitted = view->zoomFactor() * 100;
        wheel(120, Qt::ControlModifier);
        EXPECT_GT(zoom->currentData().toInt(), fitted);
    });
}

TEST_F(FormMainPreviewTest, AnOffsetThatIsNoIntegerIsReportedAsThePrintWouldAndNothingOpens) {
    pdfFor(3);
    // Set after pdfFor(), which would otherwise load the registered offset over it.
    form->Label_Prn_Top->setText(u"abc"_s);
    press(form->Edit_G1, Qt::Key_F12);
    EXPECT_EQ(prompter.errors, QStringList{u"'abc' は有効な整数値ではありません"_s});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Not even a hidden dialog may be left behind as a child of the window.
    EXPECT_TRUE(form->findChildren<SlipPreviewDialog*>().isEmpty());
}

}  // namespace

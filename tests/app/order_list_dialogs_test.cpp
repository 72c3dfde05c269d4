// The order list's print on a real window system: the question and the PDF printer's save
// dialog belong to the order list's window, hold the keyboard, and come before the progress box,
// answered and typed into by real key events (XTEST through xdotool).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "app/file_dialog_pdf_save_location.h"
#include "app/form_main.h"
#include "app/order_list_window.h"
#include "app/program_printer.h"
#include "import/order_list/order_list_model.h"
#include "printer/system_pack_printer.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/form_start.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWaitMs = 10000;

void xdotool(const QStringList& arguments) {
    QProcess::execute(u"xdotool"_s, arguments);
}

bool progressShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(window) != nullptr && window->isVisible()) {
            return true;
        }
    }
    return false;
}

// The modal dialog of type Dialog that has the keyboard; null when there is none.
template <typename Dialog>
Dialog* activeModal() {
    auto* found = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    return found != nullptr && found->isActiveWindow() ? found : nullptr;
}

// What the test saw of a dialog while it ran.
struct SeenDialog {
    bool seen = false;
    bool ownedByList = false;
    bool progressShown = true;
    QString text;
};

// The dialog is a window of owner's: the window manager keeps it above owner.
bool ownedBy(const QWidget& dialog, const QWidget& owner) {
    return dialog.parentWidget() != nullptr && dialog.parentWidget()->window() == &owner &&
           dialog.windowHandle() != nullptr &&
           dialog.windowHandle()->transientParent() == owner.windowHandle();
}

// Answers the question and then the save dialog with the operator's keys, once each has the
// keyboard: the dialogs run their own event loops, so this runs on a timer inside them.
class Operator : public QObject {
public:
    Operator(const QWidget& list, QString pdf) : list_(list), pdf_(std::move(pdf)) {
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { step(); });
        poll_.start(50);
    }

    SeenDialog question;
    SeenDialog save;

private:
    void step() {
        if (!question.seen) {
            if (QMessageBox* box = activeModal<QMessageBox>()) {
                question = {true, ownedBy(*box, list_), progressShown(), box->text()};
                xdotool({u"key"_s, u"Return"_s});
            }
        } else if (!save.seen) {
            if (QFileDialog* dialog = activeModal<QFileDialog>()) {
                save = {true, ownedBy(*dialog, list_), progressShown(), {}};
                xdotool({u"key"_s, u"ctrl+a"_s});
                xdotool({u"type"_s, u"--delay"_s, u"20"_s, pdf_});
                xdotool({u"key"_s, u"Return"_s});
            }
        }
    }

    const QWidget& list_;
    QString pdf_;
    QTimer poll_;
};

class OrderListDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb"_s) {
            if (cupsRequired()) {
                FAIL() << "Xvfb and xdotool are needed for the tests on a virtual display";
            }
            GTEST_SKIP() << "no virtual display (Xvfb or xdotool missing)";
        }
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // Real message boxes and the real save dialog, as in the program.
        form = std::make_unique<TForm_Main>(nullptr, &setup);
        ASSERT_TRUE(showStarted(*form));
        form->ComboBox_SEL->setCurrentIndex(4);
        Q_EMIT form->ComboBox_SEL->activated(4);
        form->Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
        form->SpeedButton_PRNSETClick();
        ASSERT_TRUE(printer.pdfIsCurrent());
    }

    void TearDown() override {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    QTemporaryDir folder;
    SystemPackPrinter printer{std::make_shared<FileDialogPdfSaveLocation>()};
    ScopedPrinter installed{printer};
    ScriptedPrinterSetup setup;
    std::unique_ptr<TForm_Main> form;
};

TEST_F(OrderListDialogsTest, TheSaveDialogComesFirstOverTheListAndTakesTheTypedName) {
    form->SpeedButton_F9Click();
    auto* list = form->findChild<OrderListWindow*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    list->openFile(testDataPath(u"orders/order_list_three.csv"_s));
    ASSERT_EQ(list->model().rowCount(), 3);
    xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(list->winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));

    // Ctrl+P on the list; Enter on the question; the file's name typed into the save dialog.
    const QString pdf = folder.filePath(u"typed.pdf"_s);
    const Operator answering(*list, pdf);
    xdotool({u"key"_s, u"ctrl+p"_s});
    ASSERT_TRUE(
        QTest::qWaitFor([list] { return list->model().stateText(2) == u"印刷済"_s; }, kWaitMs));
    EXPECT_TRUE(answering.question.seen);
    EXPECT_TRUE(answering.question.ownedByList);
    EXPECT_EQ(answering.question.text, u"長３封筒(横) 3件を「PDFファイルに保存」で印刷しますか?"_s);
    // The file name is asked before the progress shows, in a dialog of the list's.
    EXPECT_TRUE(answering.save.seen);
    EXPECT_TRUE(answering.save.ownedByList);
    EXPECT_FALSE(answering.save.progressShown);
    EXPECT_EQ(pdfPageCount(pdf), 3);
    EXPECT_FALSE(progressShown());
}

}  // namespace

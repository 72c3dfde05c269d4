// Focus moves made while a question box closes, on a real window system: the main window with
// its real message boxes on a virtual display, questions answered and fields typed into by real
// key events (XTEST through xdotool). Offscreen no box ever takes the activation from the window,
// so these moves could not go wrong there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/program_printer.h"
#include "printer/system_pack_printer.h"
#include "tests/support/cups_test_queues.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWaitMs = 10000;

bool onVirtualDisplay() {
    return QGuiApplication::platformName() == u"xcb"_s;
}

void xdotool(const QStringList& arguments) {
    QProcess::execute(u"xdotool"_s, arguments);
}

// Answers the message boxes of the window in turn, each with its key, once the box has the
// keyboard: the operator's keys while the box runs its own event loop.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(std::deque<QString> keys) : keys_(std::move(keys)) {
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { answerShownBox(); });
        poll_.start(50);
    }

    bool answeredAll() const { return keys_.empty() && answering_.isNull(); }

private:
    void answerShownBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !answering_.isNull() || keys_.empty() || !box->isActiveWindow()) {
            return;
        }
        answering_ = box;
        xdotool({u"key"_s, keys_.front()});
        keys_.pop_front();
    }

    std::deque<QString> keys_;
    QPointer<QMessageBox> answering_;
    QTimer poll_;
};

class FocusAfterQuestionsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!onVirtualDisplay()) {
            if (cupsRequired()) {
                FAIL() << "Xvfb and xdotool are needed for the tests on a virtual display";
            }
            GTEST_SKIP() << "no virtual display (Xvfb or xdotool missing)";
        }
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // Message boxes over the window, as in the program.
        form = std::make_unique<TForm_Main>(nullptr, &setup);
        form->show();
        xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(form->winId())});
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->printerPending(); }));
    }

    void TearDown() override {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Gives a field the focus as the program does, with the caret after its first characters.
    void placeCaret(QLineEdit* field, int position) {
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        field->setCursorPosition(position);
    }

    // Presses keys on the window, answers the boxes they bring up with answers, and waits until
    // the window has the keyboard again with the focus in field.
    bool pressAndAnswer(const QStringList& keys, std::deque<QString> answers, QWidget* field) {
        const BoxAnswerer answerer(std::move(answers));
        xdotool(QStringList{u"key"_s, u"--delay"_s, u"50"_s} + keys);
        return QTest::qWaitFor(
            [&] {
                return answerer.answeredAll() && form->isActiveWindow() &&
                       QApplication::focusWidget() == field;
            },
            kWaitMs);
    }

    // Types a character as the operator does, and waits until field shows it.
    bool type(QLineEdit* field, const QString& character) {
        QTest::qWait(100);
        const QString before = field->text();
        xdotool({u"type"_s, character});
        return QTest::qWaitFor([&] { return field->text() != before; }, kWaitMs);
    }

    QTemporaryDir folder;
    SystemPackPrinter printer{std::make_shared<ScriptedPdfLocation>()};
    ScopedPrinter installed{printer};
    ScriptedPrinterSetup setup;
    std::unique_ptr<TForm_Main> form;
};

TEST_F(FocusAfterQuestionsTest, ExitOrPrintAnsweredNoEntersTheFieldTheFocusGoesTo) {
    const struct {
        QString key;
        LimitedLineEdit* from;
        LimitedLineEdit* to;
        QString guidance;
    } table[] = {
        {u"F2"_s, form->Edit_Add1, form->Edit_Zip, u"お届け先の郵便番号を入力して下さい"_s},
        {u"F11"_s, form->Edit_Add2, form->Edit_G1, u"品名を入力して下さい"_s},
    };
    for (const auto& [key, from, to, guidance] : table) {
        // The caret was left in the middle of the field the focus goes to, and stands in the
        // middle of the field the question is asked from.
        to->setText(u"1000001"_s);
        placeCaret(to, 3);
        from->setText(u"ABCDEF"_s);
        placeCaret(from, 3);

        ASSERT_TRUE(pressAndAnswer({key}, {u"n"_s}, to)) << key.toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Panel_HelpMess->text(), guidance) << key.toStdString();
        ASSERT_TRUE(type(to, u"x"_s));
        EXPECT_EQ(to->text(), u"1000001x"_s) << key.toStdString();
        EXPECT_EQ(from->text(), u"ABCDEF"_s) << key.toStdString();
    }
}

TEST_F(FocusAfterQuestionsTest, SavingTheSenderEntersItsPostalCode) {
    // Yes, then OK on the notice; and No, which only moves the focus.
    for (const std::deque<QString>& answers :
         {std::deque{u"Return"_s, u"Return"_s}, std::deque{u"n"_s}}) {
        form->Edit_MyZip->setText(u"1234567"_s);
        placeCaret(form->Edit_MyZip, 2);
        form->Edit_MyTEL->setText(u"03-0000-0000"_s);
        placeCaret(form->Edit_MyTEL, 0);

        // Enter reaches the save button; Enter on it asks.
        ASSERT_TRUE(pressAndAnswer({u"Return"_s, u"Return"_s}, answers, form->Edit_MyZip));
        EXPECT_EQ(form->Panel_HelpMess->text(), u"ご依頼主の郵便番号を入力して下さい"_s);
        ASSERT_TRUE(type(form->Edit_MyZip, u"8"_s));
        EXPECT_EQ(form->Edit_MyZip->text(), u"12345678"_s);
    }
    EXPECT_EQ(contentOf(folder.filePath(u"my0.txt"_s)),
              QByteArray("1234567\r\n\r\n\r\n\r\n03-0000-0000\r\n"));
}

TEST_F(FocusAfterQuestionsTest, ComingBackToTheWindowEntersNothing) {
    form->Edit_Add1->setText(u"ABCDEF"_s);
    placeCaret(form->Edit_Add1, 3);
    form->Panel_HelpMess->setText(u"    "_s);

    // The operator works in another window for a moment.
    QWidget other;
    other.resize(200, 100);
    other.show();
    xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(other.winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(form->winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    ASSERT_EQ(QApplication::focusWidget(), form->Edit_Add1);
    EXPECT_EQ(form->Panel_HelpMess->text(), u"    "_s);
    ASSERT_TRUE(type(form->Edit_Add1, u"x"_s));
    EXPECT_EQ(form->Edit_Add1->text(), u"ABCxDEF"_s);
}

}  // namespace

// "〒→住所" in the real window: Enter in a postal-code field fills the first address line, a
// code of several towns offers them in a list, a code that does not match the address is
// warned of, and the order-mail reader's missing code is looked up from the address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/limited_line_edit.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"
#include "tests/support/text_visibility.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class FormMainPostalTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        start();
        QTest::mouseClick(form->CheckBox_ZipToAddress, Qt::LeftButton, {},
                          QPoint(8, form->CheckBox_ZipToAddress->height() / 2));
        ASSERT_TRUE(form->CheckBox_ZipToAddress->isChecked());
    }

    // Clicks into the field, types the code and presses Enter.
    void enterCode(LimitedLineEdit* zip, const QString& code) {
        QTest::mouseClick(zip, Qt::LeftButton);
        zip->clear();
        typeText(zip, code);
        QTest::keyClick(zip, Qt::Key_Return);
    }

    static QListWidget* townList() {
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
            return nullptr;
        }
        return qobject_cast<QListWidget*>(QApplication::activePopupWidget());
    }
};

TEST_F(FormMainPostalTest, EnterInThePostalCodeFillsTheAddressOfItsTown) {
    enterCode(form->Edit_Zip, u"1000001"_s);
    EXPECT_EQ(form->Edit_Add1->text(), u"東京都千代田区千代田"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Add1);
    QApplication::processEvents();
    EXPECT_EQ(form->Edit_Add1->cursorPosition(), form->Edit_Add1->text().size());
    EXPECT_EQ(form->Panel_HelpMess->text(), u"お届け先のおところ①を入力して下さい"_s);
}

TEST_F(FormMainPostalTest, WhatTheEnterFillsDependsOnCodeAndAddress) {
    const struct {
        QString code;
        QString address;  // おところ① before the Enter
        QString filled;
        QString guidance;
    } cases[] = {
        // Full-width digits and a hyphen fold in the field first.
        {u"１００－０００１"_s,
         {},
         u"東京都千代田区千代田"_s,
         u"お届け先のおところ①を入力して下さい"_s},
        {u"999-9999"_s, {}, {}, u"郵便番号 999-9999 は見つかりません"_s},
        // An address already there stays; an incomplete code fills nothing.
        {u"100-0001"_s, u"大阪府"_s, u"大阪府"_s, u"お届け先のおところ①を入力して下さい"_s},
        {u"100-00"_s, {}, {}, u"お届け先のおところ①を入力して下さい"_s},
    };
    for (const auto& c : cases) {
        form->Edit_Add1->setText(c.address);
        enterCode(form->Edit_Zip, c.code);
        EXPECT_EQ(form->Edit_Add1->text(), c.filled) << c.code.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form->Edit_Add1) << c.code.toStdString();
        EXPECT_EQ(form->Panel_HelpMess->text(), c.guidance) << c.code.toStdString();
    }
}

TEST_F(FormMainPostalTest, TurnedOffEnterOnlyMovesOn) {
    QTest::mouseClick(form->CheckBox_ZipToAddress, Qt::LeftButton, {},
                      QPoint(8, form->CheckBox_ZipToAddress->height() / 2));
    ASSERT_FALSE(form->CheckBox_ZipToAddress->isChecked());
    enterCode(form->Edit_Zip, u"1000001"_s);
    EXPECT_TRUE(form->Edit_Add1->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Add1);
}

TEST_F(FormMainPostalTest, SeveralTownsAreOfferedInAList) {
    enterCode(form->Edit_Zip, u"452-0961"_s);
    QListWidget* list = townList();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->count(), 60);
    EXPECT_EQ(list->item(0)->text(), u"愛知県清須市春日明河原"_s);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == form->Edit_Add1; }));
    EXPECT_EQ(form->Edit_Add1->text(), u"愛知県清須市春日一番割"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Add1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Escape chooses none: the field stays empty and the Enter move is made.
    form->Edit_Add1->clear();
    enterCode(form->Edit_Zip, u"452-0961"_s);
    list = townList();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == form->Edit_Add1; }));
    EXPECT_TRUE(form->Edit_Add1->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_Add1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FormMainPostalTest, TheSendersPostalCodeFillsTheSendersAddress) {
    enterCode(form->Edit_MyZip, u"1000001"_s);
    EXPECT_EQ(form->Edit_MyADD1->text(), u"東京都千代田区千代田"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit_MyADD1);

    form->Edit_MyADD1->setText(u"前の住所"_s);
    enterCode(form->Edit_MyZip, u"5300001"_s);
    EXPECT_EQ(form->Edit_MyADD1->text(), u"前の住所"_s);
}

TEST_F(FormMainPostalTest, ACodeThatDoesNotMatchTheAddressIsWarnedOf) {
    form->Edit_Add1->setText(u"大阪府大阪市北区梅田1-1"_s);
    enterCode(form->Edit_Zip, u"1000001"_s);
    // The focus left the postal code for the address.
    EXPECT_EQ(form->Label_PostalWarning->text(),
              u"住所と一致しません: 100-0001 は 東京都千代田区千代田"_s);
    EXPECT_EQ(form->Label_PostalWarning->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Beside the check box and above the address warning, each readable in full.
    form->Edit_Warning();
    EXPECT_EQ(unreadableTexts(*form), QStringList());
    form->Label_Warning->setText(
        u"警告:おところ①の文字数が多すぎます。　おところ②へ分割してください"_s);
    EXPECT_EQ(unreadableTexts(*form), QStringList());
    form->Label_Warning->clear();
    // It stays while other fields are entered, and goes when the code or the address changes.
    QTest::keyClick(form->Edit_Add1, Qt::Key_Return);
    QTest::keyClick(form->Edit_Add2, Qt::Key_Return);
    EXPECT_FALSE(form->Label_PostalWarning->text().isEmpty());
    QTest::mouseClick(form->Edit_Zip, Qt::LeftButton);
    QTest::keyClick(form->Edit_Zip, Qt::Key_Backspace);
    EXPECT_TRUE(form->Label_PostalWarning->text().isEmpty());

    // A code that matches says nothing.
    form->Edit_Zip->setText(u"530-0001"_s);
    QTest::keyClick(form->Edit_Zip, Qt::Key_Return);
    EXPECT_TRUE(form->Label_PostalWarning->text().isEmpty());
}

TEST_F(FormMainPostalTest, TheTransferChecksAndTheReaderLooksUpAMissingCode) {
    form->Memo1->setPlainText(u"〒100-0001\n大阪府大阪市北区梅田1-1\n山田 太郎"_s);
    QTest::mouseClick(form->BitBtn_1, Qt::LeftButton);
    EXPECT_EQ(form->Label_PostalWarning->text(),
              u"住所と一致しません: 100-0001 は 東京都千代田区千代田"_s);

    // The undo brings the window back without the warning of the transfer.
    QTest::mouseClick(form->BitBtn_Undo, Qt::LeftButton);
    EXPECT_TRUE(form->Label_PostalWarning->text().isEmpty());

    QTest::mouseClick(form->CheckBox_MailReader, Qt::LeftButton, {},
                      QPoint(8, form->CheckBox_MailReader->height() / 2));
    ASSERT_TRUE(form->CheckBox_MailReader->isChecked());
    form->Memo1->setPlainText(
        u"【お届け先】\n東京都千代田区千代田1-1\n山田 太郎 様\nTEL 03-1234-5678"_s);
    QTest::mouseClick(form->BitBtn_1, Qt::LeftButton);
    EXPECT_EQ(form->Edit_Zip->text(), u"100-0001"_s);
    EXPECT_EQ(form->Panel_HelpMess->text(),
              u"メール読取で転送しました　郵便番号は住所から調べました"_s);
    EXPECT_TRUE(form->Label_PostalWarning->text().isEmpty());
}

}  // namespace

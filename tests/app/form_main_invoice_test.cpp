// The invoice form in the window: its controls, arithmetic, registration numbers, settings and
// document numbers, driven by real keys and clicks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/slip_fields_of.h"
#include "controls/num_edit.h"
#include "shop_files/cp932.h"
#include "shop_files/ini_file.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"
#include "tests/support/typing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDeliveryNote = 6;
constexpr int kReceipt = 7;

class FormMainInvoiceTest : public StartedWindowTest {
protected:
    QString settingsPath() const { return folder.filePath(u"rivo_Lbl_Post.ini"_s); }
    QString settings() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? fromCp932(file.readAll()) : QString();
    }
    void writeSettings(const QString& text) {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp932(text));
    }
    void turnOn() {
        QTest::mouseClick(form->CheckBox_Invoice, Qt::LeftButton, {},
                          QPoint(8, form->CheckBox_Invoice->height() / 2));
        ASSERT_TRUE(form->CheckBox_Invoice->isChecked());
    }
    // The three item lines with their figures, as the operator types them.
    void typeItems() {
        const std::array<LimitedLineEdit*, 3> names{form->Edit_G1, form->Edit_G2, form->Edit_G3};
        const std::array<std::tuple<QString, QString, QString, int>, 3> lines{
            {{u"手ぬぐい"_s, u"1"_s, u"1100"_s, 0},
             {u"風呂敷"_s, u"2"_s, u"1100"_s, 0},
             {u"緑茶"_s, u"3"_s, u"1080"_s, 1}}};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& [name, quantity, price, rate] = lines[k];
            names[k]->setText(name);
            form->NumEdit_Quantity[k]->setText(QString());
            typeText(form->NumEdit_Quantity[k], quantity);
            form->NumEdit_Price[k]->setText(QString());
            typeText(form->NumEdit_Price[k], price);
            form->ComboBox_Rate[k]->setCurrentIndex(rate);
        }
        form->NumEdit_11->setText(QString());
        typeText(form->NumEdit_11, u"880"_s);
    }
};

TEST_F(FormMainInvoiceTest, OffTheWindowIsAsItWasAndOnTheLinesGetTheirFigures) {
    start();
    choose(kDeliveryNote);
    EXPECT_TRUE(form->CheckBox_Invoice->isVisible());
    EXPECT_FALSE(form->CheckBox_Invoice->isChecked());
    EXPECT_FALSE(form->NumEdit_Quantity[0]->isVisible());
    EXPECT_FALSE(form->Edit_MyRegNo->isVisible());
    EXPECT_EQ(form->Edit_G1->width(), 270);
    EXPECT_TRUE(form->NumEdit_1->isVisible());

    turnOn();
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(form->NumEdit_Quantity[k]->isVisible());
        EXPECT_TRUE(form->NumEdit_Price[k]->isVisible());
        EXPECT_TRUE(form->ComboBox_Rate[k]->isVisible());
        // Every control stays inside the window.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 form->NumEdit_Quantity[k], form->NumEdit_Price[k], form->ComboBox_Rate[k]}) {
            EXPECT_TRUE(form->rect().contains(QRect(w->mapTo(form.get(), QPoint()), w->size())))
                << w->objectName().toStdString();
        }
    }
    EXPECT_FALSE(form->NumEdit_1->isVisible());
    EXPECT_TRUE(form->ComboBox_TaxRounding->isVisible());
    EXPECT_TRUE(form->Edit_MyRegNo->isVisible());
    choose(0);
    EXPECT_FALSE(form->NumEdit_Quantity[0]->isVisible());
    choose(kReceipt);
    EXPECT_TRUE(form->NumEdit_Quantity[0]->isVisible());
    EXPECT_EQ(form->GroupBox_3->title(), u"領収書用 (インボイス形式)"_s);
}

TEST_F(FormMainInvoiceTest, TheAmountAddsTheLinesAndTheSlipsGetOneRowPerItem) {
    start();
    choose(kDeliveryNote);
    turnOn();
    typeItems();
    EXPECT_EQ(form->NumEdit_3->Text(), u"6540"_s);
    EXPECT_EQ(form->NumEdit_12->Text(), u"7420"_s);
    form->Edit_MyRegNo->setText(u"T7120001168421"_s);
    const SlipFields fields = slipFieldsOf(*form);
    ASSERT_TRUE(fields.invoice.on);
    EXPECT_EQ(fields.invoice.registrationNumber, u"T7120001168421"_s);
    ASSERT_EQ(fields.invoice.items.size(), 3u);
    EXPECT_EQ(fields.invoice.items[2].ratePercent, 8);
    const InvoiceTotals totals =
        invoiceTotals(fields.invoice.items, {880 * Amount::kOne}, fields.invoice.rounding);
    EXPECT_EQ(totals.standard.tax, Amount{380 * Amount::kOne});
    EXPECT_EQ(totals.reduced.tax, Amount{240 * Amount::kOne});

    // Off again, the plain arithmetic is back.
    QTest::mouseClick(form->CheckBox_Invoice, Qt::LeftButton, {}, QPoint(8, 10));
    form->NumEdit_1->setText(u"3"_s);
    typeText(form->NumEdit_2, u"0"_s);
    EXPECT_FALSE(slipFieldsOf(*form).invoice.on);
}

TEST_F(FormMainInvoiceTest, PrintingAdvancesTheNumberAndChoosingTheKindDoesNot) {
    writeSettings(
        u"[rv_Lbl_Postprn]\r\nComboBox_SEL=6\r\nASLIPNO=41\r\nInvoice=1\r\n"
        u"RegNo0=T7120001168421\r\n"_s);
    start();
    // Stored on, the window opens with the number the next document takes.
    EXPECT_TRUE(form->CheckBox_Invoice->isChecked());
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"41"_s);
    EXPECT_EQ(form->Edit_MyRegNo->text(), u"T7120001168421"_s);
    choose(0);
    choose(kDeliveryNote);
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"41"_s);
    typeItems();

    printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
    location->answer = folder.filePath(u"one.pdf"_s);
    prompter.answers = {true};
    form->SpeedButton_F11Click();
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"42"_s);
    bool numbered = false;
    for (const PdfWord& word : readPdfWords(folder.filePath(u"one.pdf"_s))) {
        numbered = numbered || word.text == u"41"_s;
    }
    EXPECT_TRUE(numbered);
    // A PDF not named prints nothing and keeps the number.
    location->answer.reset();
    prompter.answers = {true};
    form->SpeedButton_F11Click();
    EXPECT_EQ(form->NumEdit_ASlipno->Text(), u"42"_s);

    form->close();
    EXPECT_TRUE(settings().contains(u"ASLIPNO=42"_s));
    EXPECT_TRUE(settings().contains(u"Invoice=1"_s));
    EXPECT_TRUE(settings().contains(u"S_P3=1080"_s));
    EXPECT_TRUE(settings().contains(u"S_R3=8"_s));
}

TEST_F(FormMainInvoiceTest, ARegistrationNumberIsKeptPerSenderTabAndCheckedWhenRegistered) {
    start();
    choose(kDeliveryNote);
    turnOn();
    form->Edit_MyRegNo->setText(u"T7120001168422"_s);
    prompter.answers = {true};
    form->BitBtn_MyClick();
    // Warned, and kept all the same.
    ASSERT_FALSE(prompter.notices.isEmpty());
    EXPECT_TRUE(prompter.notices.front().startsWith(u"法人番号としては誤りです"_s));
    EXPECT_EQ(IniFile(settingsPath()).readString(u"rv_Lbl_Postprn"_s, u"RegNo0"_s, {}),
              u"T7120001168422"_s);

    // A malformed number is refused and the sender not registered.
    form->PageControl_My->setCurrentIndex(1);
    EXPECT_EQ(form->Edit_MyRegNo->text(), QString());
    form->Edit_MyRegNo->setText(u"T123"_s);
    prompter.notices.clear();
    prompter.answers = {true};
    form->BitBtn_MyClick();
    ASSERT_FALSE(prompter.notices.isEmpty());
    EXPECT_TRUE(prompter.notices.front().startsWith(u"登録番号は T と 13 桁"_s));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"my1.txt"_s)));
    form->PageControl_My->setCurrentIndex(0);
    EXPECT_EQ(form->Edit_MyRegNo->text(), u"T7120001168422"_s);

    // Printing without a number is refused with the reason.
    form->Edit_MyRegNo->clear();
    prompter.notices.clear();
    prompter.answers = {true};
    QTest::mouseClick(form->SpeedButton_F[10], Qt::LeftButton);
    ASSERT_FALSE(prompter.errors.isEmpty());
    EXPECT_TRUE(prompter.errors.back().startsWith(u"登録番号がありません"_s))
        << prompter.errors.back().toStdString();
}

TEST_F(FormMainInvoiceTest, ASettingsFileWithoutTheFormStaysWithoutItsKeys) {
    writeSettings(u"[rv_Lbl_Postprn]\r\nComboBox_SEL=6\r\nASLIPNO=41\r\n"_s);
    start();
    EXPECT_FALSE(form->CheckBox_Invoice->isChecked());
    form->close();
    for (const QString& key : {u"Invoice"_s, u"RegNo"_s, u"S_Q1"_s, u"TaxRounding"_s}) {
        EXPECT_FALSE(settings().contains(key)) << key.toStdString();
    }
}

}  // namespace

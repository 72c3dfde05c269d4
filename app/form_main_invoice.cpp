// The qualified-invoice form of the delivery note and the receipt: its check box, the item
// lines' own quantity, price and rate, the tax rounding and the senders' registration numbers.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

#include "app/form_main.h"
#include "app/guarded.h"
#include "app/limited_line_edit.h"
#include "app/pixel_font.h"
#include "controls/num_edit.h"
#include "print/delivery_amounts.h"
#include "print/invoice_layouts.h"
#include "print/paper_kind.h"
#include "print/registration_number.h"
#include "print/revenue_stamp.h"
#include "print/slip_fields.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "text/amount_text.h"
#include "text/app_error.h"
#include "text/str_to_int.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The item lines' places on their panel: the lines themselves narrow to make room for the
// figures beside them.
constexpr int kItemLeft = 355;
constexpr int kItemWidth = 270;
constexpr int kInvoiceItemWidth = 150;
constexpr std::array<int, 3> kItemTop{6, 31, 51};

template <typename Widget>
Widget* placed(Widget* widget, const QString& name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->hide();
    return widget;
}

}  // namespace

void TForm_Main::createInvoiceControls() {
    CheckBox_Invoice = new QCheckBox(u"インボイス形式"_s, GroupBox_2);
    CheckBox_Invoice->setObjectName(u"CheckBox_Invoice"_s);
    CheckBox_Invoice->setGeometry(212, 14, 128, 21);
    // Clicked, never tabbed to: the group's keyboard walk stays as it was.
    CheckBox_Invoice->setFocusPolicy(Qt::ClickFocus);
    CheckBox_Invoice->setToolTip(u"納品書を適格請求書、領収証を適格簡易請求書として印刷します。"_s);

    for (std::size_t k = 0; k < kItemTop.size(); ++k) {
        const int top = kItemTop[k];
        const QString line = QString::number(k + 1);
        NumEdit_Quantity[k] =
            placed(new TNumEdit(Panel4), u"NumEdit_Q"_s + line, QRect(507, top, 40, 21));
        NumEdit_Quantity[k]->setToolTip(u"数量"_s);
        NumEdit_Price[k] =
            placed(new TNumEdit(Panel4), u"NumEdit_P"_s + line, QRect(549, top, 62, 21));
        NumEdit_Price[k]->setToolTip(u"単価 (税込)"_s);
        for (TNumEdit* field : {NumEdit_Quantity[k], NumEdit_Price[k]}) {
            field->setErrorBeep(false);
        }
        ComboBox_Rate[k] =
            placed(new QComboBox(Panel4), u"ComboBox_Rate"_s + line, QRect(613, top, 62, 21));
        setPixelFont(ComboBox_Rate[k], 12);
        ComboBox_Rate[k]->addItems({u"10%"_s, u"8%"_s});
        ComboBox_Rate[k]->setToolTip(u"税率 (8% は軽減税率、※を付けて印刷します)"_s);
    }

    // Where the plain note has its one quantity and price, which the form does not read.
    ComboBox_TaxRounding =
        placed(new QComboBox(GroupBox_2), u"ComboBox_TaxRounding"_s, QRect(6, 53, 130, 21));
    ComboBox_TaxRounding->addItems(
        {u"税 端数切り捨て"_s, u"税 端数四捨五入"_s, u"税 端数切り上げ"_s});
    ComboBox_TaxRounding->setToolTip(u"税率ごとの消費税額の1円未満の扱い"_s);

    Label_MyRegNo =
        placed(new QLabel(u"登録番号"_s, Panel2), u"Label_MyRegNo"_s, QRect(262, 114, 0, 0));
    Label_MyRegNo->adjustSize();
    const int numberLeft = Label_MyRegNo->geometry().right() + 5;
    Edit_MyRegNo =
        placed(new LimitedLineEdit(Panel2), u"Edit_MyRegNo"_s, QRect(numberLeft, 110, 150, 23));
    Edit_MyRegNo->setEntryLimit(20);
    Edit_MyRegNo->setAttribute(Qt::WA_InputMethodEnabled, false);
    Edit_MyRegNo->setToolTip(
        u"適格請求書発行事業者の登録番号 (T と 13 桁)。ご依頼主登録で保存します"_s);
}

void TForm_Main::connectInvoiceHandlers() {
    connect(CheckBox_Invoice, &QCheckBox::toggled, this,
            guarded(&TForm_Main::CheckBox_InvoiceClick));
    // Each item line's figures follow it; hidden, they are passed over.
    QWidget* previous = Edit_G3;
    for (std::size_t k = 0; k < kItemTop.size(); ++k) {
        for (QWidget* next : std::initializer_list<QWidget*>{NumEdit_Quantity[k], NumEdit_Price[k],
                                                             ComboBox_Rate[k]}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    setTabOrder(previous, ComboBox_SEL);
    setTabOrder(NumEdit_ASlipno, CheckBox_Invoice);
    setTabOrder(CheckBox_Invoice, ComboBox_TaxRounding);
    setTabOrder(Edit_MyTEL, Edit_MyRegNo);
    for (std::size_t k = 0; k < kItemTop.size(); ++k) {
        for (TNumEdit* field : {NumEdit_Quantity[k], NumEdit_Price[k]}) {
            connect(field, &TNumEdit::OnChange, this, guarded(&TForm_Main::NumEdit_Change));
        }
        connect(ComboBox_Rate[k], &QComboBox::currentIndexChanged, this,
                guarded(&TForm_Main::NumEdit_Change));
    }
}

bool TForm_Main::invoiceFormOn() const {
    return CheckBox_Invoice->isChecked();
}

void TForm_Main::CheckBox_InvoiceClick() {
    showInvoiceForm();
    NumEdit_Change();
}

void TForm_Main::showInvoiceForm() {
    const bool on = invoiceFormOn();
    const bool lines = on && isDocumentKind(chosenPaperKind());
    const std::array<LimitedLineEdit*, 3> items{Edit_G1, Edit_G2, Edit_G3};
    for (std::size_t k = 0; k < items.size(); ++k) {
        items[k]->resize(lines ? kInvoiceItemWidth : kItemWidth, items[k]->height());
        items[k]->move(kItemLeft, items[k]->y());
        NumEdit_Quantity[k]->setVisible(lines);
        NumEdit_Price[k]->setVisible(lines);
        ComboBox_Rate[k]->setVisible(lines);
    }
    // The one quantity and price of the plain note give way to the rounding.
    for (QLabel* label : GroupBox_2->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == u"数量 "_s || label->text() == u"単価 "_s) {
            label->setVisible(!on);
        }
    }
    NumEdit_1->setVisible(!on);
    NumEdit_2->setVisible(!on);
    ComboBox_TaxRounding->setVisible(on);
    Label_MyRegNo->setVisible(on);
    Edit_MyRegNo->setVisible(on);
    GroupBox_3->setTitle(on ? u"領収書用 (インボイス形式)"_s : u"領収書用"_s);
}

void TForm_Main::computeInvoiceAmounts() {
    WideAmount amount = 0;
    for (const InvoiceItem& item : invoiceItems()) {
        amount += productHalfEven(item.quantity, item.unitPrice);
    }
    const Amount items = limitedAmount(amount);
    const Amount total =
        limitedAmount(amount + amountOfValueText(NumEdit_11->Text()).tenThousandths);
    NumEdit_3->setText(fittedToIntegerLength(valueTextOf(items), NumEdit_3->IntegerLength()));
    NumEdit_12->setText(fittedToIntegerLength(valueTextOf(total), NumEdit_12->IntegerLength()));
}

std::vector<InvoiceItem> TForm_Main::invoiceItems() const {
    const std::array<LimitedLineEdit*, 3> names{Edit_G1, Edit_G2, Edit_G3};
    std::vector<InvoiceItem> items;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString name = trimSpaceAndControls(names[k]->text()).toString();
        if (name.isEmpty()) {
            continue;
        }
        items.push_back({name, amountOfValueText(NumEdit_Quantity[k]->Text()),
                         amountOfValueText(NumEdit_Price[k]->Text()),
                         ComboBox_Rate[k]->currentIndex() == 1 ? kReducedRate : kStandardRate});
    }
    return items;
}

InvoiceValues TForm_Main::invoiceValues() const {
    InvoiceValues invoice;
    invoice.on = invoiceFormOn();
    if (!invoice.on) {
        return invoice;
    }
    const std::optional<RegistrationNumber> number = readRegistrationNumber(Edit_MyRegNo->text());
    invoice.registrationNumber = number ? number->text : Edit_MyRegNo->text();
    invoice.items = invoiceItems();
    invoice.rounding = static_cast<TaxRounding>(std::max(0, ComboBox_TaxRounding->currentIndex()));
    invoice.dateFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    return invoice;
}

void TForm_Main::requireRegistrationNumber() const {
    if (!invoiceFormOn() || !isDocumentKind(chosenPaperKind())) {
        return;
    }
    const QString typed = Edit_MyRegNo->text();
    if (trimSpaceAndControls(typed).isEmpty()) {
        throw AppError(
            u"登録番号がありません。ご依頼主の「登録番号」に入力してから印刷してください"_s);
    }
    if (!readRegistrationNumber(typed)) {
        throw AppError(registrationNumberProblem(typed));
    }
}

void TForm_Main::invoicePrinted() {
    if (!invoiceFormOn()) {
        return;
    }
    TNumEdit* number = documentNumberField();
    if (number == nullptr) {
        return;
    }
    number->setText(QString::number(qint64(StrToIntOrZero(number->Text())) + 1));
}

void TForm_Main::tellRevenueStamp(const SlipFields& fields) {
    if (!fields.invoice.on || fields.paperKind != PaperKind::Receipt) {
        return;
    }
    const InvoiceTotals totals = receiptInvoiceTotals(fields);
    const Amount tax{totals.standard.tax.tenThousandths + totals.reduced.tax.tenThousandths};
    const QString tip = revenueStampTip(revenueStampYen(totals.total, tax));
    GroupBox_3->setToolTip(tip);
    if (!tip.isEmpty()) {
        Panel_HelpMess->setText(tip);
    }
}

void TForm_Main::showRegistrationNumber() {
    const auto tab = std::size_t(std::max(0, PageControl_My->currentIndex()));
    Edit_MyRegNo->setText(registrationNumbers_.at(tab));
}

bool TForm_Main::keepRegistrationNumber() {
    const QString typed = trimSpaceAndControls(Edit_MyRegNo->text()).toString();
    QString number;
    if (!typed.isEmpty()) {
        const std::optional<RegistrationNumber> read = readRegistrationNumber(typed);
        if (!read) {
            prompter_->notify(registrationNumberProblem(typed));
            Edit_MyRegNo->setFocus();
            return false;
        }
        if (read->corporateCheckFails) {
            prompter_->notify(registrationNumberProblem(typed));
        }
        number = read->text;
    }
    const auto tab = std::size_t(std::max(0, PageControl_My->currentIndex()));
    registrationNumbers_.at(tab) = number;
    Edit_MyRegNo->setText(number);
    IniFile(settingsPath()).writeString(kSettingsSection, u"RegNo%1"_s.arg(tab), number);
    return true;
}

void TForm_Main::readInvoiceSettings(const MainSettings& settings) {
    registrationNumbers_ = settings.registrationNumbers;
    for (std::size_t k = 0; k < kItemTop.size(); ++k) {
        NumEdit_Quantity[k]->setText(settings.itemQuantities[k]);
        NumEdit_Price[k]->setText(settings.itemPrices[k]);
        const QSignalBlocker quiet(ComboBox_Rate[k]);
        ComboBox_Rate[k]->setCurrentIndex(settings.itemRates[k] == kReducedRate ? 1 : 0);
    }
    ComboBox_TaxRounding->setCurrentIndex(settings.taxRounding);
    {
        const QSignalBlocker quiet(CheckBox_Invoice);
        CheckBox_Invoice->setChecked(settings.invoiceForm);
    }
    showRegistrationNumber();
    showInvoiceForm();
}

void TForm_Main::writeInvoiceSettings(MainSettings& settings) const {
    settings.invoiceForm = invoiceFormOn();
    settings.registrationNumbers = registrationNumbers_;
    settings.taxRounding = std::max(0, ComboBox_TaxRounding->currentIndex());
    for (std::size_t k = 0; k < kItemTop.size(); ++k) {
        settings.itemQuantities[k] = NumEdit_Quantity[k]->Text();
        settings.itemPrices[k] = NumEdit_Price[k]->Text();
        settings.itemRates[k] =
            ComboBox_Rate[k]->currentIndex() == 1 ? kReducedRate : kStandardRate;
    }
}

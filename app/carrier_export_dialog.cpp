#include "app/carrier_export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/build_settings.h"
#include "carrier/export_layout.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct SlipType {
    QString code;
    QString text;
};

const SlipType kSlipTypes[] = {
    {u"0"_s, u"発払"_s}, {u"5"_s, u"着払"_s}, {u"7"_s, u"ネコポス"_s}, {u"8"_s, u"宅急便コンパクト"_s}};

QString layoutTitle(const QString& path) {
    try {
        return exportLayoutNamed(path).name;
    } catch (const AppError&) {
        return QFileInfo(path).fileName();
    }
}

QLineEdit* codeEdit(const QString& name, const QString& text, int digits, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"[0-9]{0,%1}"_s.arg(digits)), edit));
    return edit;
}

}  // namespace

QStringList shippedExportLayouts() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(u"../share/rivo-lbl-post/layouts"_s);
    for (const QString& folder : {installed, QString::fromUtf8(kLayoutSourceFolder)}) {
        const QDir dir(folder);
        if (dir.exists()) {
            QStringList layouts;
            for (const QString& name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
                layouts.append(QFileInfo(dir.filePath(name)).canonicalFilePath());
            }
            return layouts;
        }
    }
    return {};
}

CarrierExportDialog::CarrierExportDialog(const CarrierSettings& settings,
                                         const QStringList& senderNames,
                                         const QStringList& layouts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"CarrierExportDialog"_s);
    setWindowTitle(u"送り状データを書き出す"_s);

    ComboBox_Format = new QComboBox(this);
    ComboBox_Format->setObjectName(u"ComboBox_Format"_s);
    ComboBox_Format->addItem(u"ヤマト運輸 B2クラウド"_s, u"b2"_s);
    ComboBox_Format->addItem(u"日本郵便 クリックポスト"_s, u"clickpost"_s);
    QStringList offered = layouts;
    if (settings.format != u"b2"_s && settings.format != u"clickpost"_s &&
        !offered.contains(settings.format)) {
        offered.append(settings.format);
    }
    for (const QString& layout : offered) {
        ComboBox_Format->addItem(layoutTitle(layout), layout);
    }
    ComboBox_Format->setCurrentIndex(qMax(0, ComboBox_Format->findData(settings.format)));

    ComboBox_Sender = new QComboBox(this);
    ComboBox_Sender->setObjectName(u"ComboBox_Sender"_s);
    for (qsizetype tab = 0; tab < senderNames.size(); ++tab) {
        ComboBox_Sender->addItem(u"%1: %2"_s.arg(tab + 1).arg(senderNames.at(tab)));
    }
    ComboBox_Sender->setCurrentIndex(settings.senderTab);

    DateEdit_Ship = new QDateEdit(QDate::currentDate(), this);
    DateEdit_Ship->setObjectName(u"DateEdit_Ship"_s);
    DateEdit_Ship->setCalendarPopup(true);
    DateEdit_Ship->setDisplayFormat(u"yyyy/MM/dd"_s);

    ComboBox_SlipType = new QComboBox(this);
    ComboBox_SlipType->setObjectName(u"ComboBox_SlipType"_s);
    for (const SlipType& type : kSlipTypes) {
        ComboBox_SlipType->addItem(type.text, type.code);
    }
    ComboBox_SlipType->setCurrentIndex(qMax(0, ComboBox_SlipType->findData(settings.slipType)));
    Edit_BillingCode = codeEdit(u"Edit_BillingCode"_s, settings.billingCode, 12, this);
    Edit_BillingClass = codeEdit(u"Edit_BillingClass"_s, settings.billingClass, 3, this);
    Edit_FareNumber = codeEdit(u"Edit_FareNumber"_s, settings.fareNumber, 2, this);

    CheckBox_Substitute = new QCheckBox(u"使えない字をよく使う代わりの字にする (髙→高 など)"_s, this);
    CheckBox_Substitute->setObjectName(u"CheckBox_Substitute"_s);
    CheckBox_Substitute->setChecked(settings.substitute);

    auto* form = new QFormLayout;
    form->addRow(u"形式"_s, ComboBox_Format);
    form->addRow(u"ご依頼主"_s, ComboBox_Sender);
    form->addRow(u"出荷予定日"_s, DateEdit_Ship);
    form->addRow(u"送り状種類"_s, ComboBox_SlipType);
    form->addRow(u"ご請求先顧客コード"_s, Edit_BillingCode);
    form->addRow(u"ご請求先分類コード"_s, Edit_BillingClass);
    form->addRow(u"運賃管理番号"_s, Edit_FareNumber);

    auto* buttons = new QDialogButtonBox(this);
    Button_Export = buttons->addButton(u"書き出す"_s, QDialogButtonBox::AcceptRole);
    Button_Export->setObjectName(u"Button_Export"_s);
    Button_Export->setDefault(true);
    buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ComboBox_Format, &QComboBox::currentIndexChanged, this,
            &CarrierExportDialog::showFormatFields);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CheckBox_Substitute);
    layout->addWidget(buttons);
    showFormatFields();
}

CarrierSettings CarrierExportDialog::settings() const {
    CarrierSettings settings;
    settings.format = ComboBox_Format->currentData().toString();
    settings.senderTab = ComboBox_Sender->currentIndex();
    settings.slipType = ComboBox_SlipType->currentData().toString();
    settings.billingCode = Edit_BillingCode->text();
    settings.billingClass = Edit_BillingClass->text();
    settings.fareNumber = Edit_FareNumber->text();
    settings.substitute = CheckBox_Substitute->isChecked();
    return settings;
}

QDate CarrierExportDialog::shipDate() const {
    return DateEdit_Ship->date();
}

// B2's slip type and codes mean nothing to the other formats.
void CarrierExportDialog::showFormatFields() {
    const bool b2 = ComboBox_Format->currentData().toString() == u"b2"_s;
    for (QWidget* field : {static_cast<QWidget*>(ComboBox_SlipType), static_cast<QWidget*>(Edit_BillingCode),
                           static_cast<QWidget*>(Edit_BillingClass), static_cast<QWidget*>(Edit_FareNumber)}) {
        field->setEnabled(b2);
    }
}

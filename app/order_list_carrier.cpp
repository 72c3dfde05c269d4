// The order list's hand-over to the carriers: the checked rows written as a carrier's upload
// file, and the tracking numbers of its issued-data file put back on their orders.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/carrier_export_dialog.h"
#include "app/order_list_host.h"
#include "app/order_list_window.h"
#include "app/prompter.h"
#include "carrier/carrier_export.h"
#include "carrier/carrier_settings.h"
#include "carrier/tracking_file.h"
#include "import/order_list/order_list_model.h"
#include "shop_files/folder_file.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "shop_files/safe_file_write.h"
#include "shop_files/sender_file.h"
#include "text/app_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The sender tabs of the main window, my0.txt to my9.txt.
constexpr int kSenderTabs = 10;

// Messages beyond these are counted, not listed: a box of hundreds of lines helps nobody.
constexpr qsizetype kListedMessages = 20;

QString listed(const QStringList& messages) {
    QString text;
    for (qsizetype i = 0; i < messages.size() && i < kListedMessages; ++i) {
        text += u"\n  "_s + messages.at(i);
    }
    if (messages.size() > kListedMessages) {
        text += u"\n  ほか %1 件"_s.arg(messages.size() - kListedMessages);
    }
    return text;
}

QString suggestedName(const CarrierSettings& settings, const QDate& day) {
    const QString stem = settings.format == u"b2"_s          ? u"B2"_s
                         : settings.format == u"clickpost"_s ? u"クリックポスト"_s
                                                             : QFileInfo(settings.format).completeBaseName();
    return u"%1_%2.csv"_s.arg(stem, day.toString(u"yyyyMMdd"_s));
}

}  // namespace

QStringList OrderListWindow::senderNames() const {
    QStringList names;
    for (int tab = 0; tab < kSenderTabs; ++tab) {
        try {
            const QString name = readSenderFile(folderFile(senderFileName(tab))).name;
            names.append(name.isEmpty() ? u"(名前なし)"_s : name);
        } catch (const AppError&) {
            names.append(u"(未登録)"_s);
        }
    }
    return names;
}

void OrderListWindow::exportClick() {
    const QList<int> rows = model_->checkedRows();
    if (rows.isEmpty()) {
        host_.prompter().notify(u"書き出す注文にチェックを付けてください"_s);
        return;
    }
    const IniFile settingsFile(folderFile(kSettingsFileName.toString()));
    CarrierExportDialog dialog(readCarrierSettings(settingsFile), senderNames(),
                               shippedExportLayouts(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const CarrierSettings chosen = dialog.settings();
    writeCarrierSettings(settingsFile, chosen);

    const auto exportedBefore = std::count_if(rows.begin(), rows.end(), [this](int row) {
        return model_->entries().at(std::size_t(row)).exported;
    });
    if (exportedBefore > 0 &&
        !host_.prompter().ask(u"送り状データを書き出し済みの注文が %1 件あります。"
                              u"もう一度書き出しますか?"_s.arg(exportedBefore))) {
        return;
    }

    const ExportLayout layout = exportLayoutNamed(chosen.format);
    ExportContext context;
    context.sender = readSenderFile(folderFile(senderFileName(chosen.senderTab)));
    context.shipDate = dialog.shipDate();
    context.slipType = chosen.slipType;
    context.billingCode = chosen.billingCode;
    context.billingClass = chosen.billingClass;
    context.fareNumber = chosen.fareNumber;
    context.substitute = chosen.substitute;
    std::vector<Order> orders;
    std::vector<QString> labels;
    for (const int row : rows) {
        orders.push_back(model_->entries().at(std::size_t(row)).order);
        labels.push_back(u"%1 行目"_s.arg(row + 1));
    }
    const CarrierExport exported = exportOrders(layout, orders, labels, context);
    if (exported.written.empty()) {
        host_.prompter().showError(u"書き出せる注文がありません"_s + listed(exported.messages));
        return;
    }
    const QString path = chooseSaveFile_(folderFile(suggestedName(chosen, context.shipDate)));
    if (path.isEmpty()) {
        return;
    }
    writeFileSafely(path, exported.bytes);
    QList<int> written;
    for (const qsizetype index : exported.written) {
        written.append(rows.at(index));
    }
    model_->markExported(written);
    QString report = u"%1 の送り状データ %2 件を %3 に書き出しました"_s.arg(layout.name)
                         .arg(written.size())
                         .arg(QDir::toNativeSeparators(path));
    if (exported.leftOut > 0) {
        report += u"\n書き出さなかった注文: %1 件"_s.arg(exported.leftOut);
    }
    host_.prompter().notify(report + listed(exported.messages));
}

void OrderListWindow::trackingClick() {
    const QString path = chooseFile_();
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(u"%1 を開けません"_s.arg(QDir::toNativeSeparators(path)));
    }
    // The columns of the carrier last exported to, B2クラウド's where its layout names none.
    TrackingColumns columns = b2TrackingColumns();
    const CarrierSettings settings =
        readCarrierSettings(IniFile(folderFile(kSettingsFileName.toString())));
    try {
        const TrackingColumns named = exportLayoutNamed(settings.format).tracking;
        if (!named.orderNumber.isEmpty()) {
            columns = named;
        }
    } catch (const AppError&) {
        // A layout file that has gone leaves B2クラウド's columns.
    }
    const QString name = QFileInfo(path).fileName();
    const std::vector<IssuedTracking> issued = readTrackingFile(file.readAll(), name, columns);
    std::vector<std::pair<QString, QString>> numbers;
    for (const IssuedTracking& row : issued) {
        numbers.emplace_back(row.orderNumber, row.trackingNumber);
    }
    const std::vector<int> taken = model_->setTrackingNumbers(numbers);
    QStringList unmatched;
    int matched = 0;
    for (std::size_t i = 0; i < issued.size(); ++i) {
        if (taken[i] == 0) {
            unmatched.append(u"%1 の %2 行目: 「%3」の注文が一覧にありません"_s.arg(name)
                                 .arg(issued[i].line)
                                 .arg(quotedValue(issued[i].orderNumber)));
        } else {
            matched += taken[i];
        }
    }
    QString report = u"伝票番号を %1 件の注文に入れました"_s.arg(matched);
    if (!unmatched.isEmpty()) {
        report += u"\n一致する注文がなかった行: %1 件"_s.arg(unmatched.size()) + listed(unmatched);
    }
    host_.prompter().notify(report);
}

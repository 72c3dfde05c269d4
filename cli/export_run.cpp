#include "cli/export_run.h"

#include <vector>

#include "carrier/carrier_export.h"
#include "carrier/carrier_settings.h"
#include "cli/export_options.h"
#include "cli/order_input.h"
#include "import/order_file_error.h"
#include "shop_files/folder_file.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "shop_files/sender_file.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void write(std::FILE* stream, const QString& text) {
    std::fputs(escapedControls(text, true).toUtf8().constData(), stream);
}

}  // namespace

int runExport(const ExportOptions& options, std::FILE* out, std::FILE* err) {
    const OrderFile file = readOrderInput(options.input, options.mappingFile);
    const QString fileName = inputName(options.input);
    const CarrierSettings settings =
        readCarrierSettings(IniFile(fileInFolder(options.folder, kSettingsFileName.toString())));
    const ExportLayout layout = exportLayoutNamed(options.format.value_or(settings.format));

    ExportContext context;
    const int senderTab = options.sender ? *options.sender - 1 : settings.senderTab;
    context.sender = readSenderFile(fileInFolder(options.folder, senderFileName(senderTab)));
    context.shipDate = options.shipDate;
    context.slipType = options.slipType.value_or(settings.slipType);
    context.billingCode = settings.billingCode;
    context.billingClass = settings.billingClass;
    context.fareNumber = settings.fareNumber;
    context.substitute = options.substitute || settings.substitute;

    std::vector<QString> labels;
    for (const int line : file.orderLines) {
        labels.push_back(orderFileMessage(fileName, line, QString()).chopped(2));
    }
    const CarrierExport exported = exportOrders(layout, file.orders, labels, context);
    std::fwrite(exported.bytes.constData(), 1, std::size_t(exported.bytes.size()), out);

    QString report = u"%1: 書き出した注文 %2 件、書き出さなかった注文 %3 件\n"_s.arg(layout.name)
                         .arg(exported.written.size())
                         .arg(exported.leftOut);
    for (const SkippedRow& row : file.skipped) {
        report += u"  "_s + orderFileMessage(fileName, row.line, row.reason) + u'\n';
    }
    for (const QString& message : exported.messages) {
        report += u"  "_s + message + u'\n';
    }
    write(err, report);
    return exported.leftOut == 0 && file.skipped.empty() ? 0 : 2;
}

#include "carrier/carrier_settings.h"

#include "shop_files/ini_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The section the window keeps its settings in.
constexpr QStringView kSection = u"rv_Lbl_Postprn";

}  // namespace

CarrierSettings readCarrierSettings(const IniFile& file) {
    const IniDocument document = file.read();
    const CarrierSettings defaults;
    CarrierSettings settings;
    settings.format = document.readString(kSection, u"ExportFormat", defaults.format);
    settings.senderTab = qBound(0, document.readInteger(kSection, u"ExportSender", 0), 9);
    settings.slipType = document.readString(kSection, u"ExportSlipType", defaults.slipType);
    settings.billingCode = document.readString(kSection, u"ExportBillingCode", QString());
    settings.billingClass = document.readString(kSection, u"ExportBillingClass", QString());
    settings.fareNumber = document.readString(kSection, u"ExportFareNumber", QString());
    settings.substitute = document.readInteger(kSection, u"ExportSubstitute", 0) != 0;
    return settings;
}

void writeCarrierSettings(const IniFile& file, const CarrierSettings& settings) {
    IniDocument document = file.readForUpdate();
    document.setValue(kSection, u"ExportFormat", settings.format);
    document.setInteger(kSection, u"ExportSender", settings.senderTab);
    document.setValue(kSection, u"ExportSlipType", settings.slipType);
    document.setValue(kSection, u"ExportBillingCode", settings.billingCode);
    document.setValue(kSection, u"ExportBillingClass", settings.billingClass);
    document.setValue(kSection, u"ExportFareNumber", settings.fareNumber);
    document.setInteger(kSection, u"ExportSubstitute", settings.substitute ? 1 : 0);
    file.write(document);
}

#include "carrier/carrier_settings.h"

#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"

using namespace Qt::Literals::StringLiterals;

CarrierSettings readCarrierSettings(const IniFile& file) {
    const IniDocument document = file.read();
    const CarrierSettings defaults;
    CarrierSettings settings;
    settings.format = document.readString(kSettingsSection, u"ExportFormat", defaults.format);
    settings.senderTab = qBound(0, document.readInteger(kSettingsSection, u"ExportSender", 0), 9);
    settings.slipType = document.readString(kSettingsSection, u"ExportSlipType", defaults.slipType);
    settings.billingCode = document.readString(kSettingsSection, u"ExportBillingCode", QString());
    settings.billingClass = document.readString(kSettingsSection, u"ExportBillingClass", QString());
    settings.fareNumber = document.readString(kSettingsSection, u"ExportFareNumber", QString());
    settings.substitute = document.readInteger(kSettingsSection, u"ExportSubstitute", 0) != 0;
    return settings;
}

void writeCarrierSettings(const IniFile& file, const CarrierSettings& settings) {
    IniDocument document = file.readForUpdate();
    document.setValue(kSettingsSection, u"ExportFormat", settings.format);
    document.setInteger(kSettingsSection, u"ExportSender", settings.senderTab);
    document.setValue(kSettingsSection, u"ExportSlipType", settings.slipType);
    document.setValue(kSettingsSection, u"ExportBillingCode", settings.billingCode);
    document.setValue(kSettingsSection, u"ExportBillingClass", settings.billingClass);
    document.setValue(kSettingsSection, u"ExportFareNumber", settings.fareNumber);
    document.setInteger(kSettingsSection, u"ExportSubstitute", settings.substitute ? 1 : 0);
    file.write(document);
}

#include "shop_files/main_settings.h"

#include "import/str_to_int.h"
#include "shop_files/ini_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView kOrderMailReaderKey = u"MailReader";
constexpr QStringView kPostalFillKey = u"ZipToAddress";

}  // namespace

MainSettings readMainSettings(const IniFile& file) {
    const IniDocument document = file.read();
    const QStringView section = kSettingsSection;
    auto text = [&](QStringView key, const QString& fallback = {}) {
        return document.readString(section, key, fallback);
    };
    auto integer = [&](QStringView key, int fallback) {
        return document.readInteger(section, key, fallback);
    };
    MainSettings settings;
    settings.printerNumber = integer(kPrinterNumberKey, -1);
    settings.printTop = integer(u"rv_Lbl_Postprn_Top", 0);
    settings.printLeft = integer(u"rv_Lbl_Postprn_Left", 0);
    settings.paperKind = integer(u"ComboBox_SEL", 0);
    settings.addressFont = integer(u"Addr_Font", 1);
    settings.sender.name = text(u"OP023My");
    settings.sender.zip = text(u"OP023MyZip");
    settings.sender.address1 = text(u"OP023MyADD1");
    settings.sender.address2 = text(u"OP023MyADD2");
    settings.sender.tel = text(u"OP023MyTEL");
    settings.destination.zip = text(u"E_ZIP");
    settings.destination.address1 = text(u"E_AD1");
    settings.destination.address2 = text(u"E_AD2");
    settings.destination.name = text(u"E_CUS");
    settings.destination.tel = text(u"E_TEL");
    settings.items = {text(u"E_G1"), text(u"E_G2"), text(u"E_G3")};
    settings.slipNumber = QString::number(integer(u"ASLIPNO", 1));
    settings.quantity = text(u"S_1", u"0"_s);
    settings.unitPrice = text(u"S_2", u"0"_s);
    settings.amount = text(u"S_3", u"0"_s);
    settings.shipping = text(u"S_11", u"0"_s);
    settings.total = text(u"S_12", u"0"_s);
    settings.receiptNumber = QString::number(integer(u"ASLIPNO_31", 1));
    settings.receiptAmount = text(u"S_31", u"0"_s);
    settings.receiptNote = text(u"E_31");
    settings.orderMailReader = integer(kOrderMailReaderKey, 0) != 0;
    settings.postalFill = integer(kPostalFillKey, 0) != 0;
    return settings;
}

void writeMainSettings(const IniFile& file, const MainSettings& settings) {
    IniDocument document = file.readForUpdate();
    const QStringView section = kSettingsSection;
    auto text = [&](QStringView key, const QString& value) {
        document.setValue(section, key, value);
    };
    auto integer = [&](QStringView key, int value) { document.setInteger(section, key, value); };
    integer(u"Addr_Font", settings.addressFont);
    text(u"E_ZIP", settings.destination.zip);
    text(u"E_AD1", settings.destination.address1);
    text(u"E_AD2", settings.destination.address2);
    text(u"E_CUS", settings.destination.name);
    text(u"E_TEL", settings.destination.tel);
    text(u"E_G1", settings.items[0]);
    text(u"E_G2", settings.items[1]);
    text(u"E_G3", settings.items[2]);
    text(u"OP023My", settings.sender.name);
    text(u"OP023MyZip", settings.sender.zip);
    text(u"OP023MyADD1", settings.sender.address1);
    text(u"OP023MyADD2", settings.sender.address2);
    text(u"OP023MyTEL", settings.sender.tel);
    integer(u"ComboBox_SEL", settings.paperKind);
    integer(u"ASLIPNO", StrToIntOrZero(settings.slipNumber));
    text(u"S_1", settings.quantity);
    text(u"S_2", settings.unitPrice);
    text(u"S_3", settings.amount);
    text(u"S_11", settings.shipping);
    text(u"S_12", settings.total);
    integer(u"ASLIPNO_31", StrToIntOrZero(settings.receiptNumber));
    text(u"S_31", settings.receiptAmount);
    text(u"E_31", settings.receiptNote);
    auto choice = [&](QStringView key, bool on) {
        if (on || document.value(section, key)) {
            integer(key, on ? 1 : 0);
        }
    };
    choice(kOrderMailReaderKey, settings.orderMailReader);
    choice(kPostalFillKey, settings.postalFill);
    file.write(document);
}

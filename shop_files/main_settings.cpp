#include "shop_files/main_settings.h"

#include <algorithm>

#include "shop_files/ini_file.h"
#include "text/str_to_int.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView kOrderMailReaderKey = u"MailReader";
constexpr QStringView kPostalFillKey = u"ZipToAddress";
constexpr QStringView kInvoiceKey = u"Invoice";
constexpr QStringView kTaxRoundingKey = u"TaxRounding";

QString registrationKey(int tab) {
    return u"RegNo%1"_s.arg(tab);
}

QString itemKey(QStringView kind, int line) {
    return u"S_%1%2"_s.arg(kind).arg(line + 1);
}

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
    settings.sender.add1 = text(u"OP023MyADD1");
    settings.sender.add2 = text(u"OP023MyADD2");
    settings.sender.tel = text(u"OP023MyTEL");
    settings.destination.zip = text(u"E_ZIP");
    settings.destination.add1 = text(u"E_AD1");
    settings.destination.add2 = text(u"E_AD2");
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
    settings.invoiceForm = integer(kInvoiceKey, 0) != 0;
    for (int tab = 0; tab < int(settings.registrationNumbers.size()); ++tab) {
        settings.registrationNumbers[std::size_t(tab)] = text(registrationKey(tab));
    }
    settings.taxRounding = std::clamp(integer(kTaxRoundingKey, 0), 0, 2);
    for (int line = 0; line < 3; ++line) {
        const auto k = std::size_t(line);
        settings.itemQuantities[k] = text(itemKey(u"Q", line), u"0"_s);
        settings.itemPrices[k] = text(itemKey(u"P", line), u"0"_s);
        settings.itemRates[k] = integer(itemKey(u"R", line), 10) == 8 ? 8 : 10;
    }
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
    text(u"E_AD1", settings.destination.add1);
    text(u"E_AD2", settings.destination.add2);
    text(u"E_CUS", settings.destination.name);
    text(u"E_TEL", settings.destination.tel);
    text(u"E_G1", settings.items[0]);
    text(u"E_G2", settings.items[1]);
    text(u"E_G3", settings.items[2]);
    text(u"OP023My", settings.sender.name);
    text(u"OP023MyZip", settings.sender.zip);
    text(u"OP023MyADD1", settings.sender.add1);
    text(u"OP023MyADD2", settings.sender.add2);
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
    if (settings.invoiceForm || document.value(section, kInvoiceKey)) {
        integer(kInvoiceKey, settings.invoiceForm ? 1 : 0);
        integer(kTaxRoundingKey, settings.taxRounding);
        for (int line = 0; line < 3; ++line) {
            const auto k = std::size_t(line);
            text(itemKey(u"Q", line), settings.itemQuantities[k]);
            text(itemKey(u"P", line), settings.itemPrices[k]);
            integer(itemKey(u"R", line), settings.itemRates[k]);
        }
    }
    // A registration number is kept once entered, whether or not the form is chosen.
    for (int tab = 0; tab < int(settings.registrationNumbers.size()); ++tab) {
        const QString& number = settings.registrationNumbers[std::size_t(tab)];
        if (!number.isEmpty() || document.value(section, registrationKey(tab))) {
            text(registrationKey(tab), number);
        }
    }
    file.write(document);
}

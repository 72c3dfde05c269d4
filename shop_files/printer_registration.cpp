#include "shop_files/printer_registration.h"

#include "shop_files/folder_file.h"
#include "shop_files/ini_file.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView kPaperSizeKey = u"rivoPaperSize";
constexpr QStringView kPaperSourceKey = u"rivoPaperSource";
constexpr QStringView kOrientationKey = u"rivoOrientation";

}  // namespace

QString registrationPath(const QString& folder) {
    return fileInFolder(folder, kRegistrationFileName.toString());
}

PrinterRegistration readPrinterRegistration(const IniFile& file, const QString& paperKind) {
    return readPrinterRegistration(file.read(), paperKind);
}

PrinterRegistration readPrinterRegistration(const IniDocument& document, const QString& paperKind) {
    return {.printerNumber = document.readString(paperKind, u"PrnNoIndex", u"0"_s),
            .top = document.readString(paperKind, u"rivoPrn_Top", u"0"_s),
            .left = document.readString(paperKind, u"rivoPrn_Left", u"0"_s)};
}

void writePrinterRegistration(const IniFile& file, const QString& paperKind,
                              const QString& printerName, const PrinterRegistration& registration,
                              const std::optional<PaperSetup>& paper) {
    IniDocument document = file.readForUpdate();
    document.setValue(paperKind, u"PrnName", trimSpaceAndControls(printerName).toString());
    document.setValue(paperKind, u"PrnNoIndex", registration.printerNumber);
    document.setValue(paperKind, u"rivoPrn_Top", registration.top);
    document.setValue(paperKind, u"rivoPrn_Left", registration.left);
    if (paper) {
        document.setValue(paperKind, kPaperSizeKey, paper->pageSize.value_or(QString()));
        document.setValue(paperKind, kPaperSourceKey, paper->paperSource.value_or(QString()));
        document.setValue(paperKind, kOrientationKey, paper->orientation.value_or(QString()));
    }
    file.write(document);
}

PaperSetup readPaperRegistration(const IniDocument& document, const QString& paperKind) {
    return {.pageSize = document.value(paperKind, kPaperSizeKey),
            .paperSource = document.value(paperKind, kPaperSourceKey),
            .orientation = document.value(paperKind, kOrientationKey)};
}

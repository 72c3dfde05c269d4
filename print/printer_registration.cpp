#include "print/printer_registration.h"

#include "platform/folder_file.h"
#include "platform/ini_file.h"
#include "platform/text_trim.h"

using namespace Qt::Literals::StringLiterals;

QString registrationPath(const QString& folder) {
    return fileInFolder(folder, kRegistrationFileName.toString());
}

PrinterRegistration readPrinterRegistration(const IniFile& file, const QString& paperKind) {
    return {.printerNumber = file.readString(paperKind, u"PrnNoIndex", u"0"_s),
            .top = file.readString(paperKind, u"rivoPrn_Top", u"0"_s),
            .left = file.readString(paperKind, u"rivoPrn_Left", u"0"_s)};
}

void writePrinterRegistration(const IniFile& file, const QString& paperKind,
                              const QString& printerName, const PrinterRegistration& registration) {
    file.writeString(paperKind, u"PrnName", trimSpaceAndControls(printerName).toString());
    file.writeString(paperKind, u"PrnNoIndex", registration.printerNumber);
    file.writeString(paperKind, u"rivoPrn_Top", registration.top);
    file.writeString(paperKind, u"rivoPrn_Left", registration.left);
}

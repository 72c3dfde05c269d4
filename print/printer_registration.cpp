#include "print/printer_registration.h"

#include "platform/folder_file.h"
#include "platform/ini_file.h"
#include "platform/text_trim.h"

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

PaperSetup readPaperRegistration(const IniFile& file, const QString& paperKind) {
    return {.pageSize = file.readValue(paperKind, kPaperSizeKey),
            .paperSource = file.readValue(paperKind, kPaperSourceKey),
            .orientation = file.readValue(paperKind, kOrientationKey)};
}

void writePaperRegistration(const IniFile& file, const QString& paperKind,
                            const PaperSetup& setup) {
    file.writeString(paperKind, kPaperSizeKey, setup.pageSize.value_or(QString()));
    file.writeString(paperKind, kPaperSourceKey, setup.paperSource.value_or(QString()));
    file.writeString(paperKind, kOrientationKey, setup.orientation.value_or(QString()));
}

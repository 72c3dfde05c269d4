/*
 * Maps one paper kind's section of the registration file to and from a plain record of texts.
 * Missing keys are filled in one by one, so a section with just rivoPrn_Top still gives 0 for the
 * number and the left offset.
 */
#include "print/printer_registration.h"

#include "platform/folder_file.h"
#include "platform/ini_file.h"
#include "platform/text_trim.h"

using namespace Qt::Literals::StringLiterals;

QString registrationPath(const QString& folder) {
    return fileInFolder(folder, kRegistrationFileName.toString());
}

PrinterRegistration readPrinterRegistration(const IniFile& file, const QString& paperKind) {
    const IniDocument document = file.read();
    return {.printerNumber = document.readString(paperKind, u"PrnNoIndex", u"0"_s),
            .top = document.readString(paperKind, u"rivoPrn_Top", u"0"_s),
            .left = document.readString(paperKind, u"rivoPrn_Left", u"0"_s)};
}

void writePrinterRegistration(const IniFile& file, const QString& paperKind,
                              const QString& printerName, const PrinterRegistration& registration) {
    // The new values go into the document just read, so that writing it back keeps the other paper
    // kinds' sections.
    IniDocument document = file.readForUpdate();
    document.setValue(paperKind, u"PrnName", trimSpaceAndControls(printerName).toString());
    document.setValue(paperKind, u"PrnNoIndex", registration.printerNumber);
    document.setValue(paperKind, u"rivoPrn_Top", registration.top);
    document.setValue(paperKind, u"rivoPrn_Left", registration.left);
    file.write(document);
}

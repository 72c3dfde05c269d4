#pragma once

#include <QString>
#include <QStringView>

#include "platform/paper_setup.h"

class IniFile;

/// The registration file: per paper kind (a section named by the kind's text) the printer to
/// print on and the print offsets, kept in the program's folder.
inline constexpr QStringView kRegistrationFileName = u"rivo_a500.ini";

/// The path of the registration file in folder.
QString registrationPath(const QString& folder);

/// A paper kind's registration, as the texts the printer group shows: the printer's number in
/// the printer list and the top and left offsets in printer dots. The texts are stored and read
/// back as they are, without conversion.
struct PrinterRegistration {
    QString printerNumber;
    QString top;
    QString left;

    bool operator==(const PrinterRegistration&) const = default;
};

/// The registration of paperKind; every key that is missing gives "0", so a kind never
/// registered prints on the first printer without offsets.
PrinterRegistration readPrinterRegistration(const IniFile& file, const QString& paperKind);

/// Registers paperKind: writes, in this order and each at once, "PrnName" (printerName without
/// the blanks around it; kept for the reader of the file, the program never reads it),
/// "PrnNoIndex", "rivoPrn_Top" and "rivoPrn_Left". Raises AppError "<path> に書き込めません" when
/// the file cannot be written; keys written before stay written.
void writePrinterRegistration(const IniFile& file, const QString& paperKind,
                              const QString& printerName, const PrinterRegistration& registration);

/// The paper settings registered with paperKind's printer, as its driver names them, from the
/// keys "rivoPaperSize", "rivoPaperSource" and "rivoOrientation". A key the section lacks gives
/// nothing, so a registration made before these keys leaves the printer's settings alone.
PaperSetup readPaperRegistration(const IniFile& file, const QString& paperKind);

/// Writes the three paper keys of paperKind, in this order, after the four keys above; a
/// setting that is nothing is written empty (the printer's default). Raises as
/// writePrinterRegistration.
void writePaperRegistration(const IniFile& file, const QString& paperKind, const PaperSetup& setup);

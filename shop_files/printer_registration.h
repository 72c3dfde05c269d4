#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "shop_files/paper_setup.h"

class IniDocument;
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
PrinterRegistration readPrinterRegistration(const IniDocument& file, const QString& paperKind);

/// Registers paperKind: sets, in this order, "PrnName" (printerName without the blanks around
/// it; kept for the reader of the file, the program never reads it), "PrnNoIndex",
/// "rivoPrn_Top" and "rivoPrn_Left", then, with paper, the three paper keys below (a setting
/// that is nothing is written empty: the printer's default), and writes the file once. Without
/// paper, paper keys already there stay. Raises AppError "<path> に書き込めません" when the file
/// cannot be written; the file then stays as it was.
void writePrinterRegistration(const IniFile& file, const QString& paperKind,
                              const QString& printerName, const PrinterRegistration& registration,
                              const std::optional<PaperSetup>& paper = std::nullopt);

/// The paper settings registered with paperKind's printer, as its driver names them, from the
/// keys "rivoPaperSize", "rivoPaperSource" and "rivoOrientation". A key the section lacks gives
/// nothing, so a registration made before these keys leaves the printer's settings alone.
PaperSetup readPaperRegistration(const IniDocument& file, const QString& paperKind);

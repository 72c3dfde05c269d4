#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "print/paper_kind.h"

/// What rivo-print was asked to do.
struct PrintOptions {
    bool help = false;
    PaperKind paperKind = PaperKind::Kaku2;
    /// Save as this PDF file instead of printing on the registered printer.
    std::optional<QString> pdfFile;
    /// Print on this queue instead of the registered printer.
    std::optional<QString> printerName;
    /// The sender tab, 1 to 10; none with --no-sender or when not given.
    std::optional<int> sender;
    bool noSender = false;
    std::optional<int> firstNumber;
    std::optional<QString> mappingFile;
    /// The delivery note and the receipt print as qualified invoices.
    bool invoice = false;
    /// "T" and 13 digits, instead of the sender tab's registered number; only with invoice.
    std::optional<QString> registrationNumber;
    /// The order file, or "-" for standard input.
    QString input;
    /// The folder of the registration, sender and settings files: --folder, --user-folder or
    /// the current folder, as every program of the package chooses it.
    QString folder;
};

/// Reads the command line, the program's name first. Options take their value as the next
/// argument or after "="; "--" ends the options. Throws AppError with a Japanese message for an
/// unknown option, a missing or bad value, options that exclude each other, a folder that is
/// not there, or not exactly one file.
PrintOptions parsePrintOptions(const QStringList& arguments);

/// The paper kind a --kind value names: one of the eight texts (full- or half-width alike) or
/// its position 0 to 7 in the list; nothing when it names none.
std::optional<PaperKind> paperKindNamed(const QString& value);

/// The usage text of --help.
QString printUsage();

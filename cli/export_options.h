#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

/// What rivo-export was asked to do.
struct ExportOptions {
    bool help = false;
    /// "b2", "clickpost" or an export layout file; none to take the one the settings keep.
    std::optional<QString> format;
    /// The sender tab, 1 to 10; none to take the one the settings keep.
    std::optional<int> sender;
    /// The day the parcels go out: today when not given.
    QDate shipDate;
    /// B2's 送り状種類; none to take the one the settings keep.
    std::optional<QString> slipType;
    bool substitute = false;
    std::optional<QString> mappingFile;
    /// The order file, or "-" for standard input.
    QString input;
    /// The folder of the settings and sender files.
    QString folder;
};

/// Reads the command line, the program's name first. Throws AppError with a Japanese message for
/// an unknown option, a bad value or not exactly one file.
ExportOptions parseExportOptions(const QStringList& arguments);

/// The usage text of --help.
QString exportUsage();

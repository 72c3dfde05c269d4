#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "import/order_file.h"

class AppError;
class QCommandLineParser;
class WorkingFolderOptions;

/// The bytes of a file, or of standard input for "-". Throws AppError naming the file.
QByteArray readInput(const QString& input);

/// How the messages name the input: "標準入力" for "-", else the file as given.
QString inputName(const QString& input);

/// The orders of an order file (or "-") as the command-line programs read them, with the column
/// mapping file when one is given. Throws AppError when the file as a whole cannot be read,
/// saying how to give a mapping when its headers are not recognised.
OrderFile readOrderInput(const QString& input, const std::optional<QString>& mappingFile);

/// The order file a command line names (exactly one, "-" for standard input) and the folder of
/// the shop's files it chose. Throws the error usage makes of a problem: none or several files,
/// a folder that is not there.
struct OrderFileArguments {
    QString input;
    QString folder;
};
OrderFileArguments orderFileArguments(const QCommandLineParser& parser,
                                      const WorkingFolderOptions& folderOptions,
                                      AppError (*usage)(const QString& problem));

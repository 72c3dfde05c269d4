#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

class QCommandLineParser;

/// The options every program of the package takes to choose where its files are: `--folder DIR`
/// names the folder, `--user-folder` the per-user one (Qt's application data location, created
/// on first use). Without either, the files are in the folder the program was started in.
class WorkingFolderOptions {
public:
    /// Adds both options to the parser. Also names the application after the package, so that
    /// every program of it, whatever its own file name, has the same per-user folder.
    explicit WorkingFolderOptions(QCommandLineParser& parser);

    /// The chosen folder as an absolute path, once the parser has read the command line. Throws
    /// AppError, with a Japanese message naming the folder, when the named folder does not exist
    /// or is no folder, when the per-user folder cannot be created, or when both options are given.
    QString folder(const QCommandLineParser& parser) const;

private:
    QCommandLineOption folderOption_;
    QCommandLineOption userFolderOption_;
};

/// Whether a program takes arguments besides its options.
enum class PlainArguments { Refused, Taken };

/// Reads a program's command line. Throws AppError with Qt's message (Japanese once Qt's
/// Japanese texts are installed) for an unknown option or a missing value, and with a message of
/// its own for a plain argument the program does not take.
void parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                      PlainArguments plainArguments);

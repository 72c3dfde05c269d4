#include "cli/command_line_qt.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <initializer_list>
#endif

namespace {

// Qt's notes about the environment (fonts, platform plugins) are no business of the caller.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
}

}  // namespace

void useUtf8Streams() {
#ifdef Q_OS_WIN
    // Byte for byte as on Linux, without LF becoming CR LF; the console shows UTF-8.
    for (FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
    SetConsoleOutputCP(CP_UTF8);
#endif
}

void prepareCommandLineQt() {
    useUtf8Streams();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler(keepOnlyErrors);
}

std::optional<QByteArray> readStandardInput() {
    QByteArray bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
    if (std::ferror(stdin)) {
        return std::nullopt;
    }
    return bytes;
}

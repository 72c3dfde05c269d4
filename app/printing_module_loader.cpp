#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "app/printing_module.h"
#include "platform/pack_printer_errors.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The library installed with the program, else the one of the build folder for a program run
// from there; when neither is present, the installed one, so that the message names it.
QString moduleFile() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QString::fromUtf8(RIVO_PRINTING_MODULE_INSTALLED_FILE));
    const QString built = QString::fromUtf8(RIVO_PRINTING_MODULE_BUILD_FILE);
    return !QFileInfo::exists(installed) && QFileInfo::exists(built) ? built : installed;
}

const PrintingModule* loadModule() {
    // The library stays loaded when this object goes: the printer lives until the program ends.
    QLibrary library(moduleFile());
    using Entry = const PrintingModule* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(kPrintingModuleEntry));
    if (entry == nullptr) {
        throw EPackPrinter(u"印刷に使う部品 %1 を読み込めません: %2"_s.arg(
            QDir::toNativeSeparators(library.fileName()), library.errorString()));
    }
    return entry();
}

}  // namespace

const PrintingModule& printingModule() {
    static const PrintingModule* module = nullptr;
    if (module == nullptr) {
        module = loadModule();
    }
    return *module;
}

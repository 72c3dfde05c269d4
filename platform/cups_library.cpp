#include "platform/cups_library.h"

#include <QLibrary>
#include <optional>

#include "platform/pack_printer_errors.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kCupsSoVersion = 2;

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<CupsLibrary> loadCupsLibrary() {
    // Stays loaded for the rest of the run: a QLibrary does not unload when it goes.
    QLibrary library(u"cups"_s, kCupsSoVersion);
    if (!library.load()) {
        return std::nullopt;
    }
    CupsLibrary cups{};
    const bool complete = resolve(library, "cupsAddOption", cups.addOption) &&
                          resolve(library, "cupsFreeOptions", cups.freeOptions) &&
                          resolve(library, "cupsPrintFile", cups.printFile) &&
                          resolve(library, "cupsLastErrorString", cups.lastErrorString) &&
                          resolve(library, "cupsGetPPD", cups.getPpd) &&
                          resolve(library, "ppdOpenFile", cups.ppdOpenFile) &&
                          resolve(library, "ppdLocalize", cups.ppdLocalize) &&
                          resolve(library, "ppdFindOption", cups.ppdFindOption) &&
                          resolve(library, "ppdClose", cups.ppdClose);
    return complete ? std::optional(cups) : std::nullopt;
}

}  // namespace

const CupsLibrary& cupsLibrary() {
    static const std::optional<CupsLibrary> library = loadCupsLibrary();
    if (!library) {
        throw EPackPrinter(
            u"印刷システム CUPS のライブラリ libcups.so.%1 を読み込めません"_s.arg(kCupsSoVersion));
    }
    return *library;
}

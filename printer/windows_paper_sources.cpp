#include "printer/windows_paper_sources.h"

#include <windows.h>

#include <QHash>
#include <QPrinterInfo>
#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct SourceKind {
    QPrinter::PaperSource source;
    WORD bin;  ///< the driver's DMBIN_ number of the kind
    const char16_t* keyword;
    const char16_t* name;  ///< where the driver names none
};

// The keywords are those the PostScript drivers use where they have the kind, so that a
// registration carries over between the systems.
constexpr std::array<SourceKind, 13> kKinds{{
    {QPrinter::Upper, DMBIN_UPPER, u"Upper", u"上段トレイ"},
    {QPrinter::Lower, DMBIN_LOWER, u"Lower", u"下段トレイ"},
    {QPrinter::Middle, DMBIN_MIDDLE, u"Middle", u"中段トレイ"},
    {QPrinter::Manual, DMBIN_MANUAL, u"Manual", u"手差し"},
    {QPrinter::Envelope, DMBIN_ENVELOPE, u"Envelope", u"封筒トレイ"},
    {QPrinter::EnvelopeManual, DMBIN_ENVMANUAL, u"EnvManual", u"封筒の手差し"},
    {QPrinter::Auto, DMBIN_AUTO, u"Auto", u"自動選択"},
    {QPrinter::Tractor, DMBIN_TRACTOR, u"Tractor", u"トラクタ"},
    {QPrinter::SmallFormat, DMBIN_SMALLFMT, u"SmallFormat", u"小型用紙"},
    {QPrinter::LargeFormat, DMBIN_LARGEFMT, u"LargeFormat", u"大型用紙"},
    {QPrinter::LargeCapacity, DMBIN_LARGECAPACITY, u"LargeCapacity", u"大容量トレイ"},
    {QPrinter::Cassette, DMBIN_CASSETTE, u"Cassette", u"カセット"},
    {QPrinter::FormSource, DMBIN_FORMSOURCE, u"FormSource", u"フォームソース"},
}};

// Qt lists a bin of a kind by its kind, and a bin of the driver's own by its number.
constexpr int kFirstDriversBin = DMBIN_USER;

const SourceKind* kindOfSource(int source) {
    for (const SourceKind& kind : kKinds) {
        if (kind.source == source) {
            return &kind;
        }
    }
    return nullptr;
}

// The driver's names of its bins, by their numbers.
QHash<int, QString> driverBinNames(const QString& printerName) {
    const std::wstring printer = printerName.toStdWString();
    const int count = ::DeviceCapabilitiesW(printer.c_str(), nullptr, DC_BINS, nullptr, nullptr);
    QHash<int, QString> names;
    if (count <= 0 ||
        ::DeviceCapabilitiesW(printer.c_str(), nullptr, DC_BINNAMES, nullptr, nullptr) != count) {
        return names;
    }
    std::vector<WORD> bins(static_cast<size_t>(count));
    constexpr int kNameLength = 24;  // the fixed width DC_BINNAMES gives each name
    std::vector<wchar_t> binNames(static_cast<size_t>(count) * kNameLength);
    ::DeviceCapabilitiesW(printer.c_str(), nullptr, DC_BINS, reinterpret_cast<LPWSTR>(bins.data()),
                          nullptr);
    ::DeviceCapabilitiesW(printer.c_str(), nullptr, DC_BINNAMES, binNames.data(), nullptr);
    for (size_t i = 0; i < bins.size(); ++i) {
        const wchar_t* name = binNames.data() + i * kNameLength;
        const QString shown =
            QString::fromWCharArray(name, qsizetype(wcsnlen(name, kNameLength))).trimmed();
        if (!shown.isEmpty()) {
            names.insert(bins[i], shown);
        }
    }
    return names;
}

QString nameOf(int source, const QHash<int, QString>& driverNames) {
    const SourceKind* kind = kindOfSource(source);
    const int bin = kind != nullptr ? kind->bin : source;
    const QString fallback = kind != nullptr ? QString::fromUtf16(kind->name)
                                             : u"給紙口 %1"_s.arg(source - kFirstDriversBin + 1);
    return driverNames.value(bin, fallback);
}

}  // namespace

PaperSources windowsPaperSources(const QString& printerName) {
    const QPrinter device(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    const QHash<int, QString> driverNames = driverBinNames(printerName);
    PaperSources sources;
    for (const QPrinter::PaperSource source : device.supportedPaperSources()) {
        const QString keyword = paperSourceKeyword(source);
        if (!keyword.isEmpty() && !sources.keywords.contains(keyword)) {
            sources.keywords.append(keyword);
            sources.names.append(nameOf(source, driverNames));
        }
    }
    const QString started = paperSourceKeyword(device.paperSource());
    if (sources.keywords.contains(started)) {
        sources.defaultKeyword = started;
    }
    return sources;
}

QString paperSourceKeyword(QPrinter::PaperSource source) {
    if (const SourceKind* kind = kindOfSource(source)) {
        return QString::fromUtf16(kind->keyword);
    }
    return source >= kFirstDriversBin ? u"Bin%1"_s.arg(int(source)) : QString();
}

std::optional<QPrinter::PaperSource> paperSourceOfKeyword(const QString& keyword) {
    for (const SourceKind& kind : kKinds) {
        if (keyword == QString::fromUtf16(kind.keyword)) {
            return kind.source;
        }
    }
    bool isNumber = false;
    const int bin = keyword.startsWith(u"Bin"_s) ? keyword.mid(3).toInt(&isNumber) : 0;
    if (isNumber && bin >= kFirstDriversBin) {
        return QPrinter::PaperSource(bin);
    }
    return std::nullopt;
}

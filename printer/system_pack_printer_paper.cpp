// The paper settings of the current printer as its driver names them, read and set again.
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <algorithm>

#include "printer/system_pack_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString orientationKeyword(QPageLayout::Orientation orientation) {
    return orientation == QPageLayout::Landscape ? u"landscape"_s : u"portrait"_s;
}

std::optional<QPageLayout::Orientation> orientationOf(const QString& keyword) {
    if (keyword == u"portrait"_s) {
        return QPageLayout::Portrait;
    }
    if (keyword == u"landscape"_s) {
        return QPageLayout::Landscape;
    }
    return std::nullopt;
}

// A size the driver does not list but takes as a custom size, in its own form
// "Custom.<width>x<height><unit>" (the key a custom QPageSize has too).
std::optional<QPageSize> customPaperSize(const QString& key) {
    static const QRegularExpression form(
        u"^Custom\\.(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in|pt)?$"_s);
    const QRegularExpressionMatch match = form.match(key);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString unit = match.captured(3);
    const QPageSize::Unit units = unit == u"mm"_s   ? QPageSize::Millimeter
                                  : unit == u"in"_s ? QPageSize::Inch
                                                    : QPageSize::Point;
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    if (size.isEmpty()) {
        return std::nullopt;
    }
    return QPageSize(size, units, QString(), QPageSize::ExactMatch);
}

}  // namespace

QPageSize SystemPackPrinter::defaultPaperSize() const {
    const QPageSize size = QPrinterInfo::printerInfo(currentName_).defaultPageSize();
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

std::optional<QPageSize> SystemPackPrinter::offeredPaperSize(const QString& key) const {
    const QList<QPageSize>& sizes = currentPaperSizes();
    const auto found = std::find_if(sizes.begin(), sizes.end(),
                                    [&key](const QPageSize& size) { return size.key() == key; });
    if (found != sizes.end()) {
        return *found;
    }
    if (QPrinterInfo::printerInfo(currentName_).supportsCustomPageSizes()) {
        return customPaperSize(key);
    }
    return std::nullopt;
}

PaperSetup SystemPackPrinter::paperSetup() const {
    requirePresent();
    if (pdfIsCurrent()) {
        return {QString(), QString(), QString()};
    }
    const QPageLayout layout = printer_->pageLayout();
    const int source = BinIndex();
    return {layout.pageSize().key(),
            source < 0 ? QString() : currentPaperSources().keywords.at(source),
            orientationKeyword(layout.orientation())};
}

PaperSetup SystemPackPrinter::applyPaperSetup(const PaperSetup& setup) {
    requirePresent();
    requireNoJob();
    PaperSetup notOffered;
    if (pdfIsCurrent()) {
        return notOffered;
    }
    if (setup.pageSize) {
        const std::optional<QPageSize> size = offeredPaperSize(*setup.pageSize);
        if (!size && !setup.pageSize->isEmpty()) {
            notOffered.pageSize = setup.pageSize;
        }
        printer_->setPageSize(size.value_or(defaultPaperSize()));
    }
    if (setup.orientation) {
        const std::optional<QPageLayout::Orientation> orientation =
            orientationOf(*setup.orientation);
        if (!orientation && !setup.orientation->isEmpty()) {
            notOffered.orientation = setup.orientation;
        }
        printer_->setPageOrientation(orientation.value_or(QPageLayout::Portrait));
    }
    if (setup.paperSource) {
        const bool offered = currentPaperSources().keywords.contains(*setup.paperSource);
        if (!offered && !setup.paperSource->isEmpty()) {
            notOffered.paperSource = setup.paperSource;
        }
        choosePaperSource(offered ? *setup.paperSource : QString());
    }
    return notOffered;
}

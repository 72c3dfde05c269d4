#include "printer/system_pack_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <algorithm>

#include "print/pack_printer_errors.h"
#include "printer/cups_options.h"
#include "printer/pdf_wholeness.h"
#include "printer/system_pack_printer_job.h"
#include "text/pdf_printer_name.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The PDF printer's job is drawn into a file of this name beside the PDF.
const QString kPdfSpoolPrefix = u".rivo_job_"_s;
const QString kPdfSpoolSuffix = u".pdf"_s;

// How long one look at the print system's printers serves.
constexpr int kSystemPrintersFreshMs = 1000;

// Names that differ only in case stay in a fixed order among themselves.
bool byName(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// The paper sizes a printer offers: a system printer's from its driver, the PDF printer's every
// standard size, as the print dialog offers them.
QList<QPageSize> paperSizesOf(const QString& name) {
    if (name == TPackPrinter::pdfPrinterName()) {
        QList<QPageSize> sizes;
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            if (id != QPageSize::Custom) {
                sizes.append(QPageSize(QPageSize::PageSizeId(id)));
            }
        }
        return sizes;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        throw EPackPrinter(u"プリンタ %1 が見つかりません"_s.arg(name));
    }
    return info.supportedPageSizes();
}

QString pdfFileNameFor(const QString& title) {
    QString base = trimSpaceAndControls(title).toString();
    base.replace(u'/', u'_');
    return (base.isEmpty() ? u"印刷"_s : base) + u".pdf"_s;
}

}  // namespace

SystemPackPrinter::SystemPackPrinter(std::shared_ptr<PdfSaveLocation> pdfLocation)
    : pdfLocation_(std::move(pdfLocation)), canvas_([this] { breakPage(); }) {
    makeCurrent(defaultPrinterName(PrinterNames()));
}

SystemPackPrinter::~SystemPackPrinter() {
    Abort();
}

const SystemPackPrinter::SystemPrinters& SystemPackPrinter::systemPrinters() const {
    if (!systemPrinters_ || systemPrinters_->freshUntil.hasExpired()) {
        QStringList names = QPrinterInfo::availablePrinterNames();
        std::sort(names.begin(), names.end(), byName);
        systemPrinters_ = SystemPrinters{names, QPrinterInfo::defaultPrinterName(),
                                         QDeadlineTimer(kSystemPrintersFreshMs)};
    }
    return *systemPrinters_;
}

const QList<QPageSize>& SystemPackPrinter::currentPaperSizes() const {
    if (!paperSizes_) {
        paperSizes_ = paperSizesOf(currentName_);
    }
    return *paperSizes_;
}

QStringList SystemPackPrinter::PrinterNames() const {
    QStringList names = systemPrinters().names;
    names.append(pdfPrinterName());
    return names;
}

int SystemPackPrinter::Index() const {
    return static_cast<int>(PrinterNames().indexOf(currentName_));
}

void SystemPackPrinter::setIndex(int number) {
    requireNoJob();
    const QStringList names = PrinterNames();
    if (number < -1 || number >= names.size()) {
        throw EPackPrinterRangeError(u"プリンタ番号 %1 は範囲外です"_s.arg(number));
    }
    const QString name = number == -1 ? defaultPrinterName(names) : names.at(number);
    if (name != currentName_) {
        makeCurrent(name);
    }
}

PrinterDpi SystemPackPrinter::DPI() const {
    return {printer_->logicalDpiX(), printer_->logicalDpiY()};
}

quint16 SystemPackPrinter::Scale() const {
    return 100;
}

QString SystemPackPrinter::defaultPrinterName(const QStringList& names) const {
    const QString& systemDefault = systemPrinters().defaultName;
    return names.contains(systemDefault) ? systemDefault : names.constFirst();
}

std::unique_ptr<QPrinter> SystemPackPrinter::createDevice(const QString& name) const {
    std::unique_ptr<QPrinter> printer;
    if (name == pdfPrinterName()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        // Paper of the country; a file has no border a printer cannot reach.
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(), QPageLayout::Point));
    } else {
        printer =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        // Qt falls back to another printer when the named one has gone.
        if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name) {
            throw EPackPrinter(u"プリンタ %1 が見つかりません"_s.arg(name));
        }
    }
    return printer;
}

void SystemPackPrinter::makeCurrent(const QString& name) {
    printer_ = createDevice(name);
    currentName_ = name;
    paperSizes_.reset();
    paperSources_.reset();
}

QPageLayout SystemPackPrinter::pageLayout() const {
    return printer_->pageLayout();
}

bool SystemPackPrinter::pdfIsCurrent() const {
    return currentName_ == pdfPrinterName();
}

void SystemPackPrinter::setPdfPageLayout(const QPageLayout& layout) {
    requireNoJob();
    if (pdfIsCurrent()) {
        printer_->setPageLayout(layout);
    }
}

void SystemPackPrinter::requirePresent() const {
    if (!pdfIsCurrent() && !systemPrinters().names.contains(currentName_)) {
        throw EPackPrinter(u"プリンタ %1 が見つかりません"_s.arg(currentName_));
    }
}

QList<QPageSize> SystemPackPrinter::offeredPaperSizes() const {
    QList<QPageSize> sizes = currentPaperSizes();
    const QPageSize inUse = printer_->pageLayout().pageSize();
    if (pdfIsCurrent() && std::none_of(sizes.begin(), sizes.end(), [&inUse](const QPageSize& size) {
            return size.isEquivalentTo(inUse);
        })) {
        sizes.append(inUse);
    }
    return sizes;
}

QStringList SystemPackPrinter::PaperSizeNames() const {
    requirePresent();
    QStringList names;
    for (const QPageSize& size : offeredPaperSizes()) {
        names.append(size.name());
    }
    return names;
}

int SystemPackPrinter::PaperSizeIndex() const {
    requirePresent();
    const QList<QPageSize> sizes = offeredPaperSizes();
    const QPageSize inUse = printer_->pageLayout().pageSize();
    const auto position = [&sizes](auto matches) {
        const auto found = std::find_if(sizes.begin(), sizes.end(), matches);
        return found == sizes.end() ? -1 : static_cast<int>(found - sizes.begin());
    };
    // A size of the printer's own list keeps its key; one set otherwise is known by its shape.
    const int byKey =
        position([&inUse](const QPageSize& size) { return size.key() == inUse.key(); });
    return byKey >= 0
               ? byKey
               : position([&inUse](const QPageSize& size) { return size.isEquivalentTo(inUse); });
}

QStringList SystemPackPrinter::BinNames() const {
    requirePresent();
    return pdfIsCurrent() ? QStringList() : currentPaperSources().names;
}

int SystemPackPrinter::BinIndex() const {
    requirePresent();
    if (pdfIsCurrent()) {
        return -1;
    }
    const PaperSources& sources = currentPaperSources();
    const QString chosen = chosenPaperSource();
    return static_cast<int>(
        sources.keywords.indexOf(chosen.isEmpty() ? sources.defaultKeyword : chosen));
}

std::unique_ptr<QPrinter> SystemPackPrinter::setupDevice() const {
    std::unique_ptr<QPrinter> device = createDevice(currentName_);
    device->setPageLayout(printer_->pageLayout());
    device->setCopyCount(printer_->copyCount());
    device->setCollateCopies(printer_->collateCopies());
    device->setDuplex(printer_->duplex());
    device->setColorMode(printer_->colorMode());
    device->setPageOrder(printer_->pageOrder());
    device->printEngine()->setProperty(kCupsOptionsKey, cupsOptions(*printer_));
#ifdef Q_OS_WIN
    // Windows keeps the source in the device's own settings, which a new device starts anew.
    device->setPaperSource(printer_->paperSource());
#endif
    return device;
}

void SystemPackPrinter::adoptSetup(std::unique_ptr<QPrinter> device) {
    requireNoJob();
    const QString name =
        device->outputFormat() == QPrinter::PdfFormat ? pdfPrinterName() : device->printerName();
    if (!PrinterNames().contains(name)) {
        throw EPackPrinter(u"プリンタ %1 が見つかりません"_s.arg(name));
    }
    if (name != currentName_) {
        paperSizes_.reset();
        paperSources_.reset();
    }
    printer_ = std::move(device);
    currentName_ = name;
}

void SystemPackPrinter::requireNoJob() const {
    if (job_ != nullptr) {
        throw EPackPrinter(u"印刷中です。印刷が終わってから操作してください"_s);
    }
}

void SystemPackPrinter::abortIfCanceled(const std::function<bool()>& cancelRequested) {
    if (cancelRequested && cancelRequested()) {
        Abort();
        throw EPackPrinterCanceled(u"印刷を中止しました"_s);
    }
}

SystemPackPrinter::Job& SystemPackPrinter::requireJob() const {
    if (job_ == nullptr) {
        throw EPackPrinter(u"印刷ジョブが開かれていません"_s);
    }
    return *job_;
}

std::unique_ptr<SystemPackPrinter::Job> SystemPackPrinter::openJob(const QString& title,
                                                                   const QString& pdfSuggestion) {
    requireNoJob();
    savedPdfFile_.clear();
    auto job = std::make_unique<Job>();
    job->title = title;
    if (currentName_ == pdfPrinterName()) {
        const std::optional<QString> target = pdfLocation_->choose(
            pdfSuggestion.isEmpty() ? QDir::current().absoluteFilePath(pdfFileNameFor(title))
                                    : pdfSuggestion);
        if (!target) {
            throw EPackPrinterCanceled(u"PDFファイルへの保存を取りやめました"_s);
        }
        job->pdfTarget = QFileInfo(*target).absoluteFilePath();
        job->pdfSpool = createPdfSpoolFile(job->pdfTarget);
    }
    return job;
}

void SystemPackPrinter::breakPage() {
    if (!printer_->newPage()) {
        // Qt's PDF engine refuses a page break once a write to its file has failed.
        if (job_ != nullptr && job_->pdfSpool != nullptr) {
            throw pdfWriteError(*job_->pdfSpool, job_->pdfTarget);
        }
        throw EPackPrinter(u"改ページできません"_s);
    }
}

std::unique_ptr<QTemporaryFile> createQueueSpoolFile() {
    // Any suffix but .pdf keeps the printer's own engine while it writes to the file.
    auto spool = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(u".rivo_job_XXXXXX.prn"_s));
    if (!spool->open()) {
        return nullptr;
    }
    spool->close();
    return spool;
}

std::unique_ptr<NewFile> createPdfSpoolFile(const QString& target) {
    const QString folder = QFileInfo(target).absolutePath();
    // A run that was killed while it wrote its PDF left its file here; no live job holds it.
    removeAbandonedFiles(folder, kPdfSpoolPrefix, kPdfSpoolSuffix);
    try {
        return std::make_unique<NewFile>(folder, kPdfSpoolPrefix, kPdfSpoolSuffix);
    } catch (const FileFault& fault) {
        throw EPackPrinter(u"PDFファイル %1 を作成できません: %2"_s.arg(
            QDir::toNativeSeparators(target), fault.reason()));
    }
}

EPackPrinter pdfWriteError(NewFile& spool, const QString& target) {
    QString reason = spool.reasonWritesFail();
    if (reason.isEmpty()) {
        reason = u"書き込みが途中で失敗しました"_s;
    }
    return EPackPrinter(
        u"PDFファイル %1 を書き出せません: %2"_s.arg(QDir::toNativeSeparators(target), reason));
}

void publishPdf(NewFile& spool, const QString& target) {
    // Qt's PDF engine says nothing of a write that failed: the file is read back whole.
    try {
        spool.sync();
    } catch (const FileFault& fault) {
        throw EPackPrinter(u"PDFファイル %1 を書き出せません: %2"_s.arg(
            QDir::toNativeSeparators(target), fault.reason()));
    }
    if (!isWholePdf(spool.readBack())) {
        throw pdfWriteError(spool, target);
    }
    try {
        spool.replace(target);
    } catch (const FileFault& fault) {
        throw EPackPrinter(u"PDFファイル %1 に書き込めません: %2"_s.arg(
            QDir::toNativeSeparators(target), fault.reason()));
    }
}

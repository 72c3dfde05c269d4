#include "cli/print_run.h"

#include <unistd.h>

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <memory>

#include "cli/interrupt.h"
#include "cli/order_input.h"
#include "cli/print_options.h"
#include "import/order_file.h"
#include "import/order_file_error.h"
#include "print/invoice_layouts.h"
#include "print/order_batch.h"
#include "print/order_slip.h"
#include "print/pack_printer_errors.h"
#include "print/paper_kind.h"
#include "print/print_job.h"
#include "print/registration_number.h"
#include "printer/system_pack_printer.h"
#include "shop_files/folder_file.h"
#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"
#include "shop_files/printer_registration.h"
#include "shop_files/sender_file.h"
#include "text/app_error.h"
#include "text/int_text.h"
#include "text/shown_text.h"
#include "text/str_to_int.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The PDF printer saves where --pdf said, without asking.
class FixedPdfLocation final : public PdfSaveLocation {
public:
    // The path may be empty: runPrint passes an empty one when no --pdf was given, and
    // choosePrinter then refuses the PDF printer.
    explicit FixedPdfLocation(QString path) : path_(std::move(path)) {}
    // The proposed name is ignored, and the result always holds a value, so this never reports a
    // cancelled choice.
    std::optional<QString> choose(const QString&) override { return path_; }

private:
    QString path_;
};

// Whatever a message quotes of the files, the terminal is given no control character of it.
void write(std::FILE* stream, const QString& text) {
    std::fputs(escapedControls(text, true).toUtf8().constData(), stream);
}

// The progress line returns to its start to overwrite itself; it holds nothing of the files.
void writeProgress(std::FILE* stream, int done, int total) {
    std::fputs(u"\r印刷中 %1/%2"_s.arg(done).arg(total).toUtf8().constData(), stream);
}

Destination senderBlock(const PrintOptions& options, const QString& folder) {
    if (options.noSender) {
        return {};
    }
    const int tab = options.sender.value_or(1) - 1;
    try {
        return readSenderFile(fileInFolder(folder, senderFileName(tab)));
    } catch (const AppError& error) {
        throw AppError(error.message() +
                       u"\nご依頼主を印刷しないときは --no-sender を指定してください"_s);
    }
}

// The issuer's registration number for the invoice form: as given, else the sender tab's. A
// number that fails the corporate check digit is told, never refused.
QString registrationNumber(const PrintOptions& options, const MainSettings& settings,
                           std::FILE* err) {
    const int tab = options.sender.value_or(1) - 1;
    const QString number =
        options.registrationNumber.value_or(settings.registrationNumbers.at(std::size_t(tab)));
    if (number.isEmpty()) {
        throw AppError(
            u"ご依頼主 %1 に登録番号がありません。ご依頼主登録で入力するか "
            u"--registration-number で指定してください"_s.arg(tab + 1));
    }
    const std::optional<RegistrationNumber> read = readRegistrationNumber(number);
    if (!read) {
        throw AppError(registrationNumberProblem(number));
    }
    if (read->corporateCheckFails) {
        write(err, registrationNumberProblem(number) + u'\n');
    }
    return read->text;
}

// The slip fields every order shares: as the window would print them now.
SlipFields baseFields(const PrintOptions& options, const QString& folder,
                      const MainSettings& settings, const PrinterRegistration& registration,
                      std::FILE* err) {
    const QLocale locale = QLocale::system();
    const QString today = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    SlipFields base;
    base.paperKind = options.paperKind;
    base.frame.marginTop = registration.top;
    base.frame.marginLeft = registration.left;
    base.sender = senderBlock(options, folder);
    base.printSender = !options.noSender;
    base.deliveryNote.issueDate = today;
    base.receipt.issueDate = today;
    base.receipt.proviso = settings.receiptNote;
    base.numberFormat = {locale.decimalPoint(), locale.groupSeparator()};
    if (options.invoice && isDocumentKind(options.paperKind)) {
        base.invoice.on = true;
        base.invoice.registrationNumber = registrationNumber(options, settings, err);
        base.invoice.rounding = static_cast<TaxRounding>(settings.taxRounding);
        base.invoice.dateFormat = locale.dateFormat(QLocale::ShortFormat);
    }
    return base;
}

// The first delivery-note or receipt number: as given, else the one the window shows now.
int firstNumber(const PrintOptions& options, const MainSettings& settings) {
    if (options.firstNumber) {
        return *options.firstNumber;
    }
    const bool receipt = options.paperKind == PaperKind::Receipt;
    return StrToIntOrZero(receipt ? settings.receiptNumber : settings.slipNumber);
}

// Makes the printer of the run current; returns where the pages go, for the summary.
QString choosePrinter(TPackPrinter& printer, const PrintOptions& options,
                      const PrinterRegistration& registration) {
    const QStringList names = printer.PrinterNames();
    const int pdfPrinter = static_cast<int>(names.size()) - 1;
    if (options.pdfFile) {
        printer.setIndex(pdfPrinter);
        return u"PDF %1"_s.arg(*options.pdfFile);
    }
    if (options.printerName) {
        const int number = static_cast<int>(names.indexOf(*options.printerName));
        if (number < 0 || number == pdfPrinter) {
            throw AppError(u"プリンタ「%1」が見つかりません。使えるプリンタ: %2"_s.arg(
                *options.printerName, names.first(pdfPrinter).join(u"、"_s)));
        }
        printer.setIndex(number);
        return u"プリンタ %1"_s.arg(*options.printerName);
    }
    try {
        printer.setIndex(parseIntOrThrow(registration.printerNumber));
    } catch (const EPackPrinterRangeError&) {
        // As the window does: a printer that has gone leaves the first one.
        printer.setIndex(0);
    }
    if (printer.Index() == pdfPrinter) {
        throw AppError(
            u"用紙「%1」には「%2」が登録されています。--pdf で保存先を指定して"
            u"ください"_s.arg(paperKindText(options.paperKind), TPackPrinter::pdfPrinterName()));
    }
    return u"プリンタ %1"_s.arg(names.at(printer.Index()));
}

QString summary(const OrderFile& file, const QString& fileName, const BatchResult& result,
                int sheets, const QString& destination) {
    QString text = u"読み込んだ注文: %1 件 (%2, %3)\n"_s.arg(file.orders.size())
                       .arg(file.format, file.encoding.isEmpty() ? u"-"_s : file.encoding);
    text += u"印刷したページ: %1 (%2)\n"_s.arg(sheets).arg(destination);
    text += u"飛ばした行: %1 行\n"_s.arg(file.skipped.size());
    for (const SkippedRow& row : file.skipped) {
        text += u"  "_s + orderFileMessage(fileName, row.line, row.reason) + u'\n';
    }
    if (!file.notes.empty()) {
        text += u"確認してください: %1 件\n"_s.arg(file.notes.size());
        for (const OrderNote& note : file.notes) {
            text += u"  "_s + orderFileMessage(fileName, note.line, note.text) + u'\n';
        }
    }
    if (!result.overruns.empty()) {
        text += u"用紙に収まらない文字: %1 件\n"_s.arg(result.overruns.size());
        for (const auto& [order, texts] : result.overruns) {
            text += u"  "_s +
                    orderFileMessage(fileName, file.orderLines.at(std::size_t(order)),
                                     overrunMessage(texts)) +
                    u'\n';
        }
    }
    if (result.lastNumber) {
        text += u"最後の伝票番号: %1\n"_s.arg(*result.lastNumber);
    }
    return text;
}

}  // namespace

int runPrint(const PrintOptions& options, std::FILE* out, std::FILE* err) {
    const QString& folder = options.folder;
    const OrderFile file = readOrderInput(options.input, options.mappingFile);
    const QString fileName = inputName(options.input);
    if (file.orders.empty()) {
        write(out, summary(file, fileName, {}, 0, u"-"_s));
        if (file.skipped.empty()) {
            throw AppError(orderFileMessage(fileName, 0, u"印刷する注文がありません"_s));
        }
        return 2;
    }

    const MainSettings settings =
        readMainSettings(IniFile(fileInFolder(folder, kSettingsFileName.toString())));
    const PrinterRegistration registration = readPrinterRegistration(
        IniFile(registrationPath(folder)), paperKindText(options.paperKind));
    const SlipFields base = baseFields(options, folder, settings, registration, err);
    if (base.invoice.on && file.taxRatesAssumed) {
        write(err, u"税率の列がないため、すべての商品を 10% としました\n"_s);
    }
    SystemPackPrinter printer(std::make_shared<FixedPdfLocation>(
        options.pdfFile ? QFileInfo(*options.pdfFile).absoluteFilePath() : QString()));
    const QString destination = choosePrinter(printer, options, registration);

    const bool terminal = isatty(fileno(err)) != 0;
    BatchHooks hooks;
    hooks.cancelRequested = interruptRequested;
    if (terminal) {
        hooks.progress = [err](int done, int total) {
            writeProgress(err, done, total);
            std::fflush(err);
        };
    }
    catchInterrupts();
    const BatchResult result =
        printOrders(printer, base, file.orders, firstNumber(options, settings), hooks);
    if (terminal) {
        write(err, u"\n"_s);
    }
    if (result.canceled) {
        write(err, u"中断しました。何も印刷していません\n"_s);
        return kInterruptedExitCode;
    }
    // In the invoice form a number is never printed twice: the settings keep the next one.
    if (base.invoice.on && !options.firstNumber && result.lastNumber) {
        MainSettings next = settings;
        QString& number =
            options.paperKind == PaperKind::Receipt ? next.receiptNumber : next.slipNumber;
        number = QString::number(*result.lastNumber + 1);
        writeMainSettings(IniFile(fileInFolder(folder, kSettingsFileName.toString())), next);
    }
    // An invoice-form note whose items run past a sheet takes more than one.
    int sheets = result.pages;
    if (base.invoice.on && options.paperKind == PaperKind::DeliveryNote) {
        sheets = 0;
        for (const Order& order : file.orders) {
            sheets += invoiceSheetCount(orderInvoiceItems(order).size());
        }
    }
    write(out, summary(file, fileName, result, sheets, destination));
    return file.skipped.empty() ? 0 : 2;
}

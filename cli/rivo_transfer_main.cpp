// rivo-transfer: the transfer from pasted text for many order texts at once. Reads UTF-8 order
// texts from standard input and writes one JSON object per text, exactly as the main window's
// transfer would fill its fields from an empty start; with --reader order-mail, as the
// order-mail reader reads them.
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/command_line_qt.h"
#include "cli/transfer_json.h"
#include "cli/transfer_postal.h"
#include "import/address_warning.h"
#include "import/order_mail/order_mail_reader.h"
#include "import/transfer.h"
#include "print/font_substitutions.h"
#include "print/wrap_box_measure.h"
#include "shop_files/working_folder.h"
#include "text/app_error.h"
#include "text/japanese_translation.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBadCommandLine = 2;

// The order-mail reader leaves the paste box as it was: its lines, without the empty ones at
// the end.
TransferOutcome readByOrderMail(const QString& orderText) {
    const OrderMailReading reading = readOrderMail(orderText);
    TransferOutcome outcome;
    outcome.noText = reading.noText;
    outcome.destination = reading.order.destination;
    if (!reading.noText) {
        outcome.pasteBox = SplitLines(orderText);
        while (!outcome.pasteBox.isEmpty() && outcome.pasteBox.last().trimmed().isEmpty()) {
            outcome.pasteBox.removeLast();
        }
    }
    return outcome;
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareCommandLineQt();
    QGuiApplication application(argc, argv);
    installJapaneseTranslation(application);
    QCommandLineParser commandLine;
    const WorkingFolderOptions folderOptions(commandLine);
    const QCommandLineOption checkPostalOption(
        QStringLiteral("check-postal"),
        QStringLiteral("郵便番号と住所が合っているかを \"postal\" 欄に加えます。"));
    commandLine.addOption(checkPostalOption);
    const QCommandLineOption readerOption(
        u"reader"_s, u"読み取り方: order-mail (注文メール読取)。省略時は従来のテキスト転送"_s,
        u"name"_s);
    commandLine.addOption(readerOption);
    try {
        parseCommandLine(commandLine, QCoreApplication::arguments(), PlainArguments::Refused);
        if (commandLine.isSet(readerOption) && commandLine.value(readerOption) != u"order-mail") {
            throw AppError(u"読み取り方 \"%1\" はありません (order-mail を指定できます)"_s.arg(
                commandLine.value(readerOption)));
        }
        // The transfer reads no file of the folder; it is checked all the same, as every program
        // of the package checks it.
        folderOptions.folder(commandLine);
    } catch (const AppError& error) {
        std::fprintf(stderr, "rivo-transfer: %s\n",
                     escapedControls(error.message(), true).toUtf8().constData());
        return kBadCommandLine;
    }
    installFontSubstitutions();

    const std::optional<QByteArray> input = readStandardInput();
    if (!input) {
        std::fprintf(stderr, "rivo-transfer: 標準入力を読み取れません: %s\n", std::strerror(errno));
        return 1;
    }
    const QByteArray& bytes = *input;

    // The postal-code dictionary is read only when asked for.
    const bool checkPostal = commandLine.isSet(checkPostalOption);

    // Invalid UTF-8 becomes U+FFFD; a byte order mark is dropped.
    const QString text = QString::fromUtf8(bytes);
    const bool orderMail = commandLine.isSet(readerOption);
    // Only the window's transfer measures rows; the font is loaded for it alone.
    std::optional<WrapBoxMeasure> wrapBox;
    if (!orderMail) {
        wrapBox.emplace();
    }
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    for (const QString& orderText : SplitOrderTexts(text)) {
        const TransferOutcome outcome =
            orderMail ? readByOrderMail(orderText) : TransferText(orderText, wrapBox->measure());
        QByteArray line = TransferJsonLine(outcome, addressWarning(outcome.destination.add1));
        if (checkPostal) {
            line = withPostalField(std::move(line),
                                   postalCheckWord(AddressIndex::builtIn(), outcome.destination));
        }
        output.write(line);
    }
    output.flush();
    return 0;
}

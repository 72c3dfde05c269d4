// rivo-transfer: the transfer from pasted text for many order texts at once. Reads UTF-8 order
// texts from standard input and writes one JSON object per text, exactly as the main window's
// transfer would fill its fields from an empty start; with --reader order-mail, as the
// order-mail reader reads them.
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "app/transfer_json.h"
#include "import/address_warning.h"
#include "import/order_mail/order_mail_reader.h"
#include "import/transfer.h"
#include "import/wrap_box_measure.h"
#include "platform/font_substitutions.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Standard output carries the results: Qt's notes about the environment stay out of the way.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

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
    // Measuring text needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyErrors);
    QGuiApplication application(argc, argv);
    installFontSubstitutions();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"標準入力の注文テキストをお届け先の5項目に転送し、JSON Lines で出力します。"_s);
    parser.addHelpOption();
    const QCommandLineOption readerOption(
        u"reader"_s, u"読み取り方: order-mail (注文メール読取)。省略時は従来のテキスト転送"_s,
        u"name"_s);
    parser.addOption(readerOption);
    if (!parser.parse(application.arguments()) ||
        (parser.isSet(readerOption) && parser.value(readerOption) != u"order-mail"_s) ||
        !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? u"指定できる読み取り方は order-mail だけです"_s
                                  : parser.errorText();
        std::fprintf(stderr, "rivo-transfer: %s\n%s", error.toLocal8Bit().constData(),
                     parser.helpText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(u"help"_s)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    const bool orderMail = parser.isSet(readerOption);

    QFile input;
    QByteArray bytes;
    if (input.open(stdin, QIODevice::ReadOnly)) {
        bytes = input.readAll();
    }
    if (!input.isOpen() || input.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "rivo-transfer: 標準入力を読み取れません: %s\n",
                     input.errorString().toLocal8Bit().constData());
        return 1;
    }

    // Invalid UTF-8 becomes U+FFFD; a byte order mark is dropped.
    const QString text = QString::fromUtf8(bytes);
    // Only the specified transfer measures rows; the font is loaded for it alone.
    std::optional<WrapBoxMeasure> wrapBox;
    if (!orderMail) {
        wrapBox.emplace();
    }
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    for (const QString& orderText : SplitOrderTexts(text)) {
        const TransferOutcome outcome =
            orderMail ? readByOrderMail(orderText) : TransferText(orderText, wrapBox->measure());
        output.write(TransferJsonLine(outcome, addressWarning(outcome.destination.add1)));
    }
    output.flush();
    return 0;
}

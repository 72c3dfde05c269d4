#include "cli/print_options.h"

#include <QCommandLineParser>
#include <functional>
#include <optional>

#include "cli/order_input.h"
#include "import/text_fold.h"
#include "print/paper_kind.h"
#include "print/registration_number.h"
#include "shop_files/working_folder.h"
#include "text/app_error.h"
#include "text/int_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Upper limit of --sender, which counts from 1, while the files my0.txt to my9.txt count from 0.
constexpr int kSenderCount = 10;
// The document number fields hold nine digits.
constexpr int kLargestDocumentNumber = 999'999'999;

AppError usageError(const QString& problem) {
    return AppError(problem + u"\n使い方は rivo-print --help で表示します"_s);
}

// Both limits are allowed values; text that is no decimal integer fails just like a number out of
// range.
int integerIn(const QString& option, const QString& value, int lowest, int highest) {
    const std::optional<int> number = parseDecimalInt(value);
    if (!number || *number < lowest || *number > highest) {
        // The typed value is filled in last, so a "%1" within it is not replaced by a later arg.
        throw usageError(u"--%1 には %2 から %3 の整数を指定してください: %4"_s.arg(option)
                             .arg(lowest)
                             .arg(highest)
                             .arg(value));
    }
    return *number;
}

// An option not given yields nullopt without calling read; an error thrown by read passes to the
// caller. T has to be named in the call, since it cannot be deduced from a lambda.
template <typename T>
std::optional<T> ifSet(const QCommandLineParser& parser, const QCommandLineOption& option,
                       const std::function<T(const QString&)>& read) {
    return parser.isSet(option) ? std::optional<T>(read(parser.value(option))) : std::nullopt;
}

}  // namespace

PrintOptions parsePrintOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({u"h"_s, u"help"_s}, {});
    const QCommandLineOption kind(u"kind"_s, {}, u"用紙"_s);
    const QCommandLineOption pdf(u"pdf"_s, {}, u"PDF"_s);
    const QCommandLineOption printer(u"printer"_s, {}, u"キュー"_s);
    const QCommandLineOption sender(u"sender"_s, {}, u"番号"_s);
    const QCommandLineOption noSender(u"no-sender"_s, {});
    const QCommandLineOption firstNumber(u"first-number"_s, {}, u"番号"_s);
    const QCommandLineOption mapping(u"mapping"_s, {}, u"対応表"_s);
    const QCommandLineOption invoice(u"invoice"_s, {});
    const QCommandLineOption registration(u"registration-number"_s, {}, u"登録番号"_s);
    parser.addOptions(
        {help, kind, pdf, printer, sender, noSender, firstNumber, mapping, invoice, registration});
    const WorkingFolderOptions folderOptions(parser);
    try {
        parseCommandLine(parser, arguments, PlainArguments::Taken);
    } catch (const AppError& error) {
        throw usageError(error.message());
    }

    PrintOptions options;
    if (parser.isSet(help)) {
        options.help = true;
        return options;
    }
    if (!parser.isSet(kind)) {
        throw usageError(u"--kind で用紙を指定してください"_s);
    }
    const std::optional<PaperKind> paperKind = paperKindNamed(parser.value(kind));
    if (!paperKind) {
        throw usageError(
            u"用紙「%1」はありません。次のどれか、または 0 から 7 の番号を指定して"
            u"ください: %2"_s.arg(parser.value(kind), paperKindTexts().join(u"、"_s)));
    }
    options.paperKind = *paperKind;
    if (parser.isSet(pdf) && parser.isSet(printer)) {
        throw usageError(u"--pdf と --printer は同時に指定できません"_s);
    }
    if (parser.isSet(sender) && parser.isSet(noSender)) {
        throw usageError(u"--sender と --no-sender は同時に指定できません"_s);
    }
    const auto text = [](const QString& value) { return value; };
    options.pdfFile = ifSet<QString>(parser, pdf, text);
    options.printerName = ifSet<QString>(parser, printer, text);
    options.mappingFile = ifSet<QString>(parser, mapping, text);
    options.sender = ifSet<int>(parser, sender, [](const QString& value) {
        return integerIn(u"sender"_s, value, 1, kSenderCount);
    });
    options.noSender = parser.isSet(noSender);
    options.invoice = parser.isSet(invoice);
    if (parser.isSet(registration) && !options.invoice) {
        throw usageError(u"--registration-number は --invoice と指定してください"_s);
    }
    options.registrationNumber = ifSet<QString>(parser, registration, [](const QString& value) {
        const std::optional<RegistrationNumber> number = readRegistrationNumber(value);
        if (!number) {
            throw usageError(registrationNumberProblem(value));
        }
        return number->text;
    });
    options.firstNumber = ifSet<int>(parser, firstNumber, [](const QString& value) {
        return integerIn(u"first-number"_s, value, 0, kLargestDocumentNumber);
    });

    const OrderFileArguments file = orderFileArguments(parser, folderOptions, usageError);
    options.input = file.input;
    options.folder = file.folder;
    return options;
}

std::optional<PaperKind> paperKindNamed(const QString& value) {
    if (const std::optional<int> index = parseDecimalInt(value)) {
        return paperKindAt(*index);
    }
    const QString wanted = ZenToHan(value.trimmed());
    for (const PaperKindEntry& entry : paperKinds()) {
        if (ZenToHan(entry.text.toString()) == wanted) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

QString printUsage() {
    return uR"(使い方: rivo-print --kind 用紙 [--pdf 出力.pdf | --printer キュー名]
                  [--sender 1-10 | --no-sender] [--first-number 番号]
                  [--mapping 対応表] [--invoice [--registration-number T…]]
                  [--folder フォルダ | --user-folder] ファイル|-

ショップの注文 CSV/TSV、または rivo-transfer の JSON Lines を読み、注文ごとに
1 ページを 1 つの印刷ジョブで印刷します。

  --kind 用紙           用紙の名前 (例: 長３封筒(横)) または一覧の番号 0〜7
  --pdf 出力.pdf        プリンタではなく PDF ファイルに保存する
  --printer キュー名    登録されたプリンタではなく、このプリンタに印刷する
  --sender 1-10         ご依頼主 (my0.txt〜my9.txt の 1〜10 番目; 既定は 1)
  --no-sender           ご依頼主を印刷しない
  --first-number 番号   納品書・領収証の最初の番号 (既定は rivo_Lbl_Post.ini の番号)
  --mapping 対応表      見出しを認識できないファイルの列の対応表 (UTF-8)
  --invoice             納品書・領収証をインボイス形式 (適格請求書・適格簡易請求書) で印刷する
  --registration-number T…  登録番号 (T と 13 桁; 既定はご依頼主に登録した番号)
  --folder フォルダ     設定・ご依頼主・プリンタ登録のファイルがあるフォルダ (既定は現在のフォルダ)
  --user-folder         それらのファイルがユーザーごとのフォルダにある
  ファイル|-            注文のファイル; - は標準入力

終了コード: 0 すべて印刷した、2 飛ばした行がある、1 入力か印刷の誤り、
130 中断した (何も印刷していません)
)"_s;
}

#include "cli/export_options.h"

#include <QCommandLineParser>

#include "cli/order_input.h"
#include "shop_files/working_folder.h"
#include "text/app_error.h"
#include "text/int_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSenderCount = 10;

AppError usageError(const QString& problem) {
    return AppError(problem + u"\n使い方は rivo-export --help で表示します"_s);
}

}  // namespace

ExportOptions parseExportOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({u"h"_s, u"help"_s}, {});
    const QCommandLineOption format(u"format"_s, {}, u"形式"_s);
    const QCommandLineOption sender(u"sender"_s, {}, u"番号"_s);
    const QCommandLineOption shipDate(u"ship-date"_s, {}, u"日付"_s);
    const QCommandLineOption slipType(u"slip-type"_s, {}, u"種類"_s);
    const QCommandLineOption substitute(u"substitute"_s, {});
    const QCommandLineOption mapping(u"mapping"_s, {}, u"対応表"_s);
    parser.addOptions({help, format, sender, shipDate, slipType, substitute, mapping});
    const WorkingFolderOptions folderOptions(parser);
    try {
        parseCommandLine(parser, arguments, PlainArguments::Taken);
    } catch (const AppError& error) {
        throw usageError(error.message());
    }

    ExportOptions options;
    if (parser.isSet(help)) {
        options.help = true;
        return options;
    }
    if (parser.isSet(format)) {
        options.format = parser.value(format);
    }
    if (parser.isSet(sender)) {
        const std::optional<int> number = parseDecimalInt(parser.value(sender));
        if (!number || *number < 1 || *number > kSenderCount) {
            throw usageError(u"--sender には 1 から 10 の整数を指定してください: %1"_s.arg(
                parser.value(sender)));
        }
        options.sender = *number;
    }
    options.shipDate = QDate::currentDate();
    if (parser.isSet(shipDate)) {
        options.shipDate = QDate::fromString(parser.value(shipDate), u"yyyy-MM-dd"_s);
        if (!options.shipDate.isValid()) {
            throw usageError(u"--ship-date は YYYY-MM-DD の形の日付です: %1"_s.arg(parser.value(shipDate)));
        }
    }
    if (parser.isSet(slipType)) {
        const QString value = parser.value(slipType);
        if (!QStringList{u"0"_s, u"5"_s, u"7"_s, u"8"_s}.contains(value)) {
            throw usageError(u"--slip-type は 0 (発払)、5 (着払)、7 (ネコポス)、8 (宅急便コンパクト) の"
                             u"どれかです: %1"_s.arg(value));
        }
        options.slipType = value;
    }
    options.substitute = parser.isSet(substitute);
    if (parser.isSet(mapping)) {
        options.mappingFile = parser.value(mapping);
    }
    const OrderFileArguments file = orderFileArguments(parser, folderOptions, usageError);
    options.input = file.input;
    options.folder = file.folder;
    return options;
}

QString exportUsage() {
    return uR"(使い方: rivo-export --format b2|clickpost|レイアウトファイル [--sender 1-10]
                   [--ship-date YYYY-MM-DD] [--slip-type 0|5|7|8] [--substitute]
                   [--mapping 対応表] [--folder フォルダ | --user-folder] ファイル|- > 出力.csv

ショップの注文 CSV/TSV、または rivo-transfer の JSON Lines を読み、運送会社の送り状
発行サービスに取り込むファイル (Shift_JIS (CP932)、CR LF) を標準出力に書きます。
書き出せない注文は、その理由とともに標準エラーに書き、ファイルには入れません。

  --format 形式         b2 (ヤマト運輸 B2クラウド)、clickpost (日本郵便 クリックポスト)、
                        またはレイアウトファイル (既定は rivo_Lbl_Post.ini に覚えた形式)
  --sender 1-10         ご依頼主 (my0.txt〜my9.txt の 1〜10 番目; 既定は覚えた番号)
  --ship-date 日付      出荷予定日 (既定は今日)
  --slip-type 種類      B2 の送り状種類: 0 発払、5 着払、7 ネコポス、8 宅急便コンパクト
  --substitute          使えない字をよく使う代わりの字 (髙→高 など) にする
  --mapping 対応表      見出しを認識できないファイルの列の対応表 (UTF-8)
  --folder フォルダ     設定・ご依頼主のファイルがあるフォルダ (既定は現在のフォルダ)
  --user-folder         それらのファイルがユーザーごとのフォルダにある
  ファイル|-            注文のファイル; - は標準入力

B2 のご請求先顧客コードと運賃管理番号は、一括印刷の「送り状データを書き出す…」で一度
入れると rivo_Lbl_Post.ini に覚えます。

終了コード: 0 すべて書き出した、2 書き出さなかった注文がある、1 入力の誤り
)"_s;
}

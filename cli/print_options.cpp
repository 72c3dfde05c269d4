#include "cli/print_options.h"

#include "import/text_fold.h"
#include "platform/app_error.h"
#include "platform/int_text.h"
#include "print/paper_kind.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSenderCount = 10;
// The document number fields hold nine digits.
constexpr int kLargestDocumentNumber = 999'999'999;

AppError usageError(const QString& problem) {
    return AppError(problem + u"\n使い方は rivo-print --help で表示します"_s);
}

int integerIn(const QString& option, const QString& value, int lowest, int highest) {
    const std::optional<int> number = parseDecimalInt(value);
    if (!number || *number < lowest || *number > highest) {
        throw usageError(u"%1 には %2 から %3 の整数を指定してください: %4"_s.arg(option)
                             .arg(lowest)
                             .arg(highest)
                             .arg(value));
    }
    return *number;
}

class ArgumentReader {
public:
    explicit ArgumentReader(const QStringList& arguments) : arguments_(arguments) {}

    PrintOptions read() {
        bool optionsEnded = false;
        QStringList files;
        for (position_ = 0; position_ < arguments_.size(); ++position_) {
            const QString& argument = arguments_.at(position_);
            if (optionsEnded || argument == u"-"_s || !argument.startsWith(u'-')) {
                files.append(argument);
            } else if (argument == u"--"_s) {
                optionsEnded = true;
            } else {
                readOption(argument);
            }
        }
        if (options_.help) {
            return options_;
        }
        check(files);
        options_.input = files.constFirst();
        return options_;
    }

private:
    void readOption(const QString& argument) {
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.first(equals);
        inlineValue_ = equals < 0 ? std::nullopt : std::optional(argument.sliced(equals + 1));
        if (name == u"--help"_s || name == u"-h"_s) {
            options_.help = true;
        } else if (name == u"--kind"_s) {
            const QString v = value(name);
            const std::optional<QString> kind = paperKindNamed(v);
            if (!kind) {
                throw usageError(
                    u"用紙「%1」はありません。次のどれか、または 0 から 7 の番号を"
                    u"指定してください: %2"_s.arg(v, paperKindTexts().join(u"、"_s)));
            }
            options_.paperKind = *kind;
        } else if (name == u"--pdf"_s) {
            options_.pdfFile = value(name);
        } else if (name == u"--printer"_s) {
            options_.printerName = value(name);
        } else if (name == u"--sender"_s) {
            options_.sender = integerIn(name, value(name), 1, kSenderCount);
        } else if (name == u"--no-sender"_s) {
            options_.noSender = true;
        } else if (name == u"--first-number"_s) {
            options_.firstNumber = integerIn(name, value(name), 0, kLargestDocumentNumber);
        } else if (name == u"--mapping"_s) {
            options_.mappingFile = value(name);
        } else {
            throw usageError(u"知らないオプションです: %1"_s.arg(argument));
        }
        if (inlineValue_) {
            throw usageError(u"%1 は値をとりません"_s.arg(name));
        }
    }

    QString value(const QString& name) {
        if (inlineValue_) {
            return *std::exchange(inlineValue_, std::nullopt);
        }
        if (position_ + 1 >= arguments_.size()) {
            throw usageError(u"%1 の値がありません"_s.arg(name));
        }
        return arguments_.at(++position_);
    }

    void check(const QStringList& files) const {
        if (options_.paperKind.isEmpty()) {
            throw usageError(u"--kind で用紙を指定してください"_s);
        }
        if (options_.pdfFile && options_.printerName) {
            throw usageError(u"--pdf と --printer は同時に指定できません"_s);
        }
        if (options_.sender && options_.noSender) {
            throw usageError(u"--sender と --no-sender は同時に指定できません"_s);
        }
        if (files.size() != 1) {
            throw usageError(
                files.isEmpty()
                    ? u"注文のファイル (標準入力なら -) を指定してください"_s
                    : u"注文のファイルはひとつだけ指定してください: %1"_s.arg(files.join(u" "_s)));
        }
    }

    const QStringList& arguments_;
    qsizetype position_ = 0;
    std::optional<QString> inlineValue_;
    PrintOptions options_;
};

}  // namespace

PrintOptions parsePrintOptions(const QStringList& arguments) {
    return ArgumentReader(arguments).read();
}

std::optional<QString> paperKindNamed(const QString& value) {
    const QStringList kinds = paperKindTexts();
    if (const std::optional<int> index = parseDecimalInt(value)) {
        if (*index >= 0 && *index < kinds.size()) {
            return kinds.at(*index);
        }
        return std::nullopt;
    }
    const QString wanted = ZenToHan(value.trimmed());
    for (const QString& kind : kinds) {
        if (ZenToHan(kind) == wanted) {
            return kind;
        }
    }
    return std::nullopt;
}

QString printUsage() {
    return uR"(使い方: rivo-print --kind 用紙 [--pdf 出力.pdf | --printer キュー名]
                  [--sender 1-10 | --no-sender] [--first-number 番号]
                  [--mapping 対応表] ファイル|-

ショップの注文 CSV/TSV、または rivo-transfer の JSON Lines を読み、注文ごとに
1 ページを 1 つの印刷ジョブで印刷します。

  --kind 用紙           用紙の名前 (例: 長３封筒(横)) または一覧の番号 0〜7
  --pdf 出力.pdf        プリンタではなく PDF ファイルに保存する
  --printer キュー名    登録されたプリンタではなく、このプリンタに印刷する
  --sender 1-10         ご依頼主 (my0.txt〜my9.txt の 1〜10 番目; 既定は 1)
  --no-sender           ご依頼主を印刷しない
  --first-number 番号   納品書・領収証の最初の番号 (既定は rivo_Lbl_Post.ini の番号)
  --mapping 対応表      見出しを認識できないファイルの列の対応表 (UTF-8)
  ファイル|-            注文のファイル; - は標準入力

終了コード: 0 すべて印刷した、2 飛ばした行がある、1 入力か印刷の誤り、
130 中断した (何も印刷していません)
)"_s;
}

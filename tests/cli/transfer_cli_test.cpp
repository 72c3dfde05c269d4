// rivo-transfer run as a real process, and compared with the window's own transfer.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Feeds texts to the real rivo-transfer process and checks the JSON line it writes for each one.
// runTransfer delivers the input and collects this result; jsonLines and memoOf turn the output
// into values that the tests compare. One test puts the same texts through the main window and
// requires equal fields, so a change to either side alone shows up here. Output is kept as bytes
// because some tests check key order and exact text, which parsing would lose.
struct ProcessRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProcessRun runTransfer(const QByteArray& input, const QString& inputFile = {},
                       const QStringList& arguments = {}) {
    QProcess process;
    if (!inputFile.isEmpty()) {
        // The redirection has to be set before the process starts. Nothing can then be written to
        // it, so input is ignored when a file is given.
        process.setStandardInputFile(inputFile);
    }
    process.start(QString::fromUtf8(RIVO_TRANSFER_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted());
    if (inputFile.isEmpty()) {
        process.write(input);
        // Closing the channel is the end of input for the program; without it the program would go
        // on waiting for more and the wait below would run out.
        process.closeWriteChannel();
    }
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QList<QJsonObject> jsonLines(const QByteArray& out) {
    QList<QJsonObject> objects;
    EXPECT_TRUE(out.endsWith('\n'));
    // trimmed() takes off the final line feed, which would otherwise give an empty last piece that
    // is not valid JSON.
    for (const QByteArray& line : out.trimmed().split('\n')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        objects.append(document.object());
    }
    return objects;
}

QStringList memoOf(const QJsonObject& object) {
    QStringList lines;
    // A missing memo gives an empty list, the same as an empty array.
    for (const QJsonValue& line : object.value(u"memo"_s).toArray()) {
        lines.append(line.toString());
    }
    return lines;
}

TEST(TransferCli, TheWebFormExampleWithCrLfLines) {
    const ProcessRun run = runTransfer(
        u"郵便番号：100-0001\r\n都道府県：東京都\r\n住所1：千代田区千代田1-1\r\n"
        u"住所2：サンプルビル3F\r\n氏名：山田 太郎\r\n電話番号：03-0000-0000\r\n"
        u"メール：taro@example.com\r\n"_s.toUtf8());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Checked on the raw bytes, since QJsonObject sorts its keys and no longer shows the order in
    // which they were written.
    EXPECT_TRUE(run.out.startsWith(R"({"zip":"100-0001","add1":")"));
    const QList<QJsonObject> objects = jsonLines(run.out);
    ASSERT_EQ(objects.size(), 1);
    const QJsonObject& result = objects.first();
    EXPECT_EQ(result.value(u"zip"_s).toString(), u"100-0001"_s);
    EXPECT_EQ(result.value(u"add1"_s).toString(), u"東京都千代田区千代田1-1"_s);
    EXPECT_EQ(result.value(u"add2"_s).toString(), u"サンプルビル3F"_s);
    EXPECT_EQ(result.value(u"name"_s).toString(), u"山田 太郎"_s);
    EXPECT_EQ(result.value(u"tel"_s).toString(), u"03-0000-0000"_s);
    EXPECT_EQ(result.value(u"warning"_s).toString(), QString());
    // Seven lines go in and six remain: the labels are cut off and the mail line is dropped.
    // Prefecture and town stay separate here although add1 joins them. No carriage return may
    // survive at a line's end.
    EXPECT_EQ(memoOf(result),
              (QStringList{u"100-0001"_s, u"東京都"_s, u"千代田区千代田1-1"_s, u"サンプルビル3F"_s,
                           u"山田 太郎"_s, u"03-0000-0000"_s}));
    EXPECT_TRUE(result.value(u"message"_s).isNull());
}

TEST(TransferCli, SeveralTextsGiveOneLineEachStartingFromEmptyFields) {
    // A line holding only a form feed ends a text, with LF or CRLF. The second such line in a row
    // encloses an empty text, and the one at the very end starts no further text, which makes
    // four.
    const QByteArray input = u"〒100-0001\n東京都千代田区千代田1-1\n山田 太郎\n\f\n"_s.toUtf8() +
                             "\xff\xfe" + u"佐藤 花子\r\n\f\r\n\f\n"_s.toUtf8() +
                             QByteArray(60, 'x') + "\x01\"\\\n\f\n";
    const ProcessRun run = runTransfer(input);
    EXPECT_EQ(run.exitCode, 0);
    const QList<QJsonObject> objects = jsonLines(run.out);
    ASSERT_EQ(objects.size(), 4);
    EXPECT_EQ(objects[0].value(u"zip"_s).toString(), u"100-0001"_s);
    EXPECT_EQ(objects[0].value(u"name"_s).toString(), u"山田 太郎"_s);
    // Invalid UTF-8 is replaced; the fields of the text before do not carry over.
    EXPECT_EQ(objects[1].value(u"name"_s).toString(), u"\uFFFD\uFFFD佐藤 花子"_s);
    EXPECT_EQ(objects[1].value(u"zip"_s).toString(), QString());
    // An empty text still gets its own line, so the output lines keep step with the input texts.
    EXPECT_EQ(objects[2].value(u"message"_s).toString(), u"転送テキストがありません"_s);
    EXPECT_EQ(memoOf(objects[2]), QStringList());
    // The control character, the quote and the backslash have to be escaped in the output to come
    // back unchanged. The name is not cut at 60 characters.
    EXPECT_EQ(objects[3].value(u"name"_s).toString(), QString(60, u'x') + u"\x01\"\\"_s);
}

TEST(TransferCli, EmptyInputGivesTheNotice) {
    const ProcessRun run = runTransfer({});
    // Input without a single byte counts as one empty text, not as no text, and is no failure.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, R"({"zip":"","add1":"","add2":"","name":"","tel":"","warning":"",)"
                       R"("memo":[],"message":"転送テキストがありません"})"
                       "\n");
}

TEST(TransferCli, UnreadableInputEndsWithAMessage) {
    // A directory can be opened for reading, but reading from it fails. That has to be told apart
    // from empty input, which succeeds with a notice.
    const ProcessRun run = runTransfer({}, u"/"_s);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(u"標準入力を読み取れません"_s))
        << run.err.toStdString();
}

TEST(TransferCli, GivesWhatTheWindowGives) {
    // The texts cover labelled and plain lines, full-width digits, addresses too long for one
    // field, a lone mail address and a single line of 312 characters (52 times 6) that has to be
    // wrapped.
    const QStringList texts{
        u"郵便番号：100-0001\n都道府県：東京都\n住所1：千代田区千代田1-1\n氏名：山田 太郎"_s,
        u"〒100-0001 東京都千代田区千代田1-1\nサンプルビル3F\n山田 太郎 様\nTEL 03-0000-0000"_s,
        u"〒１００－０００１\n東京都千代田区千代田１－１\nヤマダ　タロウ\nＴＥＬ：０３－００００－００００"_s,
        u"東京都千代田区千代田一丁目二番地サンプル第一ビル東京都千代田区千代田一丁目二番地サンプル第一ビル\n山田"_s,
        u"東京都\n千代田区"_s + QString(40, u'あ') + u"1-1 サンプルビルディング三階 受付\n山田"_s,
        u"taro@example.com"_s,
        u"a b c d e f g h i j k l m n o p q r s t u v w x y z "_s.repeated(6),
    };
    QByteArray input;
    for (const QString& text : texts) {
        input += text.toUtf8() + "\n\f\n";
    }
    const ProcessRun run = runTransfer(input);
    const QList<QJsonObject> objects = jsonLines(run.out);
    ASSERT_EQ(objects.size(), texts.size());

    // Declared before the form, which holds a pointer to it, so that it is destroyed after the
    // form.
    ScriptedPrompter prompter;
    TForm_Main form(&prompter);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The process starts each text from empty fields, while this one form serves all texts.
        // Without the clearing, fields and notices of the text before would be compared.
        form.Edit_Cls();
        prompter.notices.clear();
        form.Memo1->setPlainText(texts.at(i));
        form.BitBtn_1Click();
        const QJsonObject& cli = objects.at(i);
        const QString label = texts.at(i);
        EXPECT_EQ(cli.value(u"zip"_s).toString(), form.Edit_Zip->text()) << qPrintable(label);
        EXPECT_EQ(cli.value(u"add1"_s).toString(), form.Edit_Add1->text()) << qPrintable(label);
        EXPECT_EQ(cli.value(u"add2"_s).toString(), form.Edit_Add2->text()) << qPrintable(label);
        EXPECT_EQ(cli.value(u"name"_s).toString(), form.Edit_Custo1->text()) << qPrintable(label);
        EXPECT_EQ(cli.value(u"tel"_s).toString(), form.Edit_tel->text()) << qPrintable(label);
        EXPECT_EQ(cli.value(u"warning"_s).toString(), form.Label_Warning->text())
            << qPrintable(label);
        const QString shown = form.Memo1->toPlainText();
        // Splitting an empty string gives one empty line, whereas the program writes an empty
        // array, so the empty box is handled apart.
        EXPECT_EQ(memoOf(cli), shown.isEmpty() ? QStringList() : shown.split(u'\n'))
            << qPrintable(label);
        // value(0) gives an empty string when no notice was shown, and a JSON null also reads as
        // an empty string, so the two agree for a text without a notice.
        EXPECT_EQ(cli.value(u"message"_s).toString(), prompter.notices.value(0))
            << qPrintable(label);
    }
}

TEST(TransferCli, TheOrderMailReaderGivesTheSameObjects) {
    const QByteArray input =
        u" \n\f\n【ご注文者】\n山田 太郎 様\n〒100-0001\n東京都千代田区千代田1-1\n\n"
        u"【お届け先】\n〒530-0001\n大阪府大阪市北区梅田１－２－３\n梅田ハイツ101\n"
        u"鈴木 花子 様\nTEL：06-1234-5678\n"_s.toUtf8();
    const ProcessRun run = runTransfer(input, {}, {u"--reader"_s, u"order-mail"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QList<QJsonObject> objects = jsonLines(run.out);
    ASSERT_EQ(objects.size(), 2);
    // A text of blanks only gives the notice, as the window's transfer does.
    EXPECT_EQ(objects.first().value(u"message"_s).toString(), u"転送テキストがありません"_s);
    EXPECT_TRUE(memoOf(objects.first()).isEmpty());
    const QJsonObject& read = objects.at(1);
    // keys() returns the names sorted, so this checks which keys exist, not their order in the
    // output.
    EXPECT_EQ(read.keys(), (QStringList{u"add1"_s, u"add2"_s, u"memo"_s, u"message"_s, u"name"_s,
                                        u"tel"_s, u"warning"_s, u"zip"_s}));
    // The mail holds two addresses. The fields must come from the delivery block, not from the
    // orderer's block above it, with full-width digits and dashes made half-width and the
    // honorific removed.
    EXPECT_EQ(read.value(u"zip"_s).toString(), u"530-0001"_s);
    EXPECT_EQ(read.value(u"add1"_s).toString(), u"大阪府大阪市北区梅田1-2-3"_s);
    EXPECT_EQ(read.value(u"add2"_s).toString(), u"梅田ハイツ101"_s);
    EXPECT_EQ(read.value(u"name"_s).toString(), u"鈴木 花子"_s);
    EXPECT_EQ(read.value(u"tel"_s).toString(), u"06-1234-5678"_s);
    EXPECT_TRUE(read.value(u"message"_s).isNull());
    // The reader leaves the paste box as it was.
    EXPECT_EQ(memoOf(read).size(), 11);
    EXPECT_EQ(memoOf(read).first(), u"【ご注文者】"_s);
}

TEST(TransferCli, AnUnknownReaderIsRefused) {
    // Empty input would normally produce a notice line, so the empty output shows that the option
    // is refused before any text is handled. The message names the reader that does exist.
    const ProcessRun run = runTransfer({}, {}, {u"--reader"_s, u"other"_s});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(u"order-mail"_s));
}

}  // namespace

TEST(TransferCli, CheckPostalAddsTheVerdictAndChangesNothingElse) {
    const QByteArray input =
        "〒100-0001\n東京都千代田区千代田1-1\n山田 太郎\n\f\n"
        "〒100-0002\n東京都千代田区千代田1-1\n山田 太郎\n\f\n"
        "〒999-9999\n東京都千代田区千代田1-1\n山田 太郎\n\f\n"
        "東京都千代田区千代田1-1\n山田 太郎\n\f\n"
        "〒100-6012\n東京都千代田区霞が関3-2-5\n霞が関ビル12階\n山田 太郎\n\f\n"
        "〒100-6012\n霞が関ビル12階\n東京都千代田区霞が関3-2-5\n山田 太郎\n";
    const ProcessRun plain = runTransfer(input);
    const ProcessRun checked = runTransfer(input, {}, {u"--check-postal"_s});
    EXPECT_EQ(checked.exitCode, 0);
    const QList<QByteArray> plainLines = plain.out.split('\n');
    const QList<QByteArray> checkedLines = checked.out.split('\n');
    ASSERT_EQ(checkedLines.size(), plainLines.size());
    const QByteArray verdicts[] = {"ok", "mismatch", "unknown", "none", "ok", "ok"};
    ASSERT_EQ(plainLines.size(), std::size(verdicts) + 1);  // and the empty rest after the last LF
    for (std::size_t i = 0; i < std::size(verdicts); ++i) {
        QByteArray expected = plainLines[qsizetype(i)];
        expected.chop(1);
        expected += ",\"postal\":\"" + verdicts[i] + "\"}";
        EXPECT_EQ(checkedLines[qsizetype(i)], expected);
    }
}

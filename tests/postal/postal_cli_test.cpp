// rivo-postal run as a real process.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds what one run left behind: an object for each non-empty line of standard output, and
// standard error as raw bytes, so that its UTF-8 text and line end can be compared exactly.
struct PostalRun {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QByteArray err;
};

PostalRun runPostal(const QStringList& arguments) {
    QProcess process;
    // The arguments go to the process as a list without a shell between, so blanks and Japanese
    // text need no quoting.
    process.start(QString::fromUtf8(RIVO_POSTAL_PATH), arguments);
    // The exit code and the complete output exist only once the process has ended, so this wait of
    // up to 30 seconds comes before they are read.
    EXPECT_TRUE(process.waitForFinished(30000));
    PostalRun run{process.exitCode(), {}, process.readAllStandardError()};
    const QByteArray out = process.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n')) {
        // The line end after the last answer leaves an empty piece in the split, which would
        // otherwise count as one more answer.
        if (!line.isEmpty()) {
            // A line that is not a JSON object becomes an empty object. It still counts in the
            // size, and the value checks then show the fault.
            run.lines.append(QJsonDocument::fromJson(line).object());
        }
    }
    return run;
}

QStringList texts(const QJsonObject& answer) {
    QStringList list;
    // A missing list of addresses reads as an empty one, because toArray gives an empty array for
    // any other value.
    for (const QJsonValue& address : answer.value(u"addresses"_s).toArray()) {
        list.append(address.toObject().value(u"text"_s).toString());
    }
    return list;
}

}  // namespace

TEST(PostalCliTest, PrintsTheAddressesOfEachCode) {
    const PostalRun run = runPostal({u"100-0001"_s, u"４９８００００"_s});
    EXPECT_EQ(run.exitCode, 0);
    // The indexing below needs both lines, so a wrong count has to end the test here.
    ASSERT_EQ(run.lines.size(), 2);
    EXPECT_EQ(run.lines[0].value(u"query"_s).toString(), u"100-0001"_s);
    EXPECT_EQ(run.lines[0].value(u"code"_s).toString(), u"100-0001"_s);
    EXPECT_EQ(texts(run.lines[0]), QStringList{u"東京都千代田区千代田"_s});
    const QJsonObject first = run.lines[0].value(u"addresses"_s).toArray().at(0).toObject();
    EXPECT_EQ(first.value(u"prefecture"_s).toString(), u"東京都"_s);
    EXPECT_EQ(first.value(u"city"_s).toString(), u"千代田区"_s);
    EXPECT_EQ(first.value(u"town"_s).toString(), u"千代田"_s);
    EXPECT_EQ(run.lines[1].value(u"code"_s).toString(), u"498-0000"_s);
    EXPECT_EQ(texts(run.lines[1]), (QStringList{u"愛知県弥富市"_s, u"三重県桑名郡木曽岬町"_s}));
}

TEST(PostalCliTest, UnknownCodesAnswerEmptyAndExitOne) {
    // One known code, one well-formed code without a town and one text that is no code. A single
    // miss makes the exit code 1, but each argument still gets its own line, in the order given.
    const PostalRun run = runPostal({u"100-0001"_s, u"999-9999"_s, u"abc"_s});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_TRUE(texts(run.lines[1]).isEmpty());
    EXPECT_EQ(run.lines[1].value(u"code"_s).toString(), u"999-9999"_s);
    // This asks for an explicit JSON null. A key left out would be undefined, for which isNull is
    // false.
    EXPECT_TRUE(run.lines[2].value(u"code"_s).isNull());
}

TEST(PostalCliTest, FindsTheCodeOfAnAddress) {
    // The option is repeated before each address. One address without a code is enough for exit
    // code 1, although the other two are found.
    const PostalRun run = runPostal({u"--address"_s, u"東京都千代田区千代田1-1"_s, u"--address"_s,
                                     u"札幌市中央区大通西"_s, u"--address"_s, u"どこか"_s});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines[0].value(u"address"_s).toString(), u"東京都千代田区千代田1-1"_s);
    EXPECT_EQ(run.lines[0].value(u"result"_s).toString(), u"one"_s);
    EXPECT_EQ(run.lines[0].value(u"codes"_s).toArray(), QJsonArray{u"100-0001"_s});
    EXPECT_TRUE(run.lines[0].value(u"town"_s).toBool());
    EXPECT_EQ(run.lines[1].value(u"result"_s).toString(), u"several"_s);
    // Without a 丁目 both ranges of 大通西 remain possible, 1 to 19 and 20 to 28, so both codes are
    // listed.
    EXPECT_EQ(run.lines[1].value(u"codes"_s).toArray(), (QJsonArray{u"060-0042"_s, u"064-0820"_s}));
    EXPECT_EQ(run.lines[2].value(u"result"_s).toString(), u"none"_s);
    EXPECT_TRUE(run.lines[2].value(u"codes"_s).toArray().isEmpty());
}

TEST(PostalCliTest, UsageFaultsExitTwo) {
    // Exit code 2 keeps wrong usage apart from 1, which means that something was not found.
    const PostalRun none = runPostal({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.startsWith("使い方:"));
    const PostalRun missing = runPostal({u"--address"_s});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.lines.isEmpty());
    EXPECT_EQ(missing.err, QByteArray("rivo-postal: --address の後に住所がありません\n"));
}

TEST(PostalCliTest, TakesTheFolderOptionsOfEveryProgramOfThePackage) {
    QTemporaryDir folder;
    const PostalRun named = runPostal({u"--folder"_s, folder.path(), u"100-0001"_s});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(named.lines.size(), 1);
    // The folder does not exist. The known code stands before the option, yet no answer is printed
    // for it.
    const PostalRun missing = runPostal({u"100-0001"_s, u"--folder"_s, folder.filePath(u"none"_s)});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.lines.isEmpty());
    EXPECT_TRUE(missing.err.startsWith("rivo-postal: ")) << missing.err.toStdString();
    // Both folder options together end the run with 2, even though the folder exists and the code
    // is known.
    const PostalRun both =
        runPostal({u"--user-folder"_s, u"--folder"_s, folder.path(), u"100-0001"_s});
    EXPECT_EQ(both.exitCode, 2);
}

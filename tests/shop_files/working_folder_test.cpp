// The --folder and --user-folder options as every program of the package reads them.
#include "shop_files/working_folder.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "tests/support/test_files.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class WorkingFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir::setCurrent(startedIn.path()));
        ASSERT_TRUE(QDir().mkdir(u"shop"_s));
        writeBytes(u"note.txt"_s, "a file, no folder");
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", startedIn.filePath(u"data"_s).toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", savedDataHome);
        QDir::setCurrent(QDir::tempPath());
    }

    // The folder the arguments choose, or the message of the error they give.
    static QString outcome(const QStringList& arguments,
                           PlainArguments plainArguments = PlainArguments::Refused) {
        QCommandLineParser parser;
        const WorkingFolderOptions options(parser);
        try {
            parseCommandLine(parser, QStringList{u"rivo-test"_s} + arguments, plainArguments);
            return options.folder(parser);
        } catch (const AppError& error) {
            return u"error: "_s + error.message();
        }
    }

    QString inStart(const QString& name) const { return startedIn.filePath(name); }

    // The per-user folder: %APPDATA%\rivo_lbl_post on Windows, where the known folder cannot
    // be moved for a test, the one below XDG_DATA_HOME elsewhere.
    QString userFolder() const {
#ifdef Q_OS_WIN
        return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + u"/rivo_lbl_post"_s;
#else
        return inStart(u"data/rivo_lbl_post"_s);
#endif
    }

    QTemporaryDir startedIn;
    QByteArray savedDataHome;
};

TEST_F(WorkingFolderTest, ChoosesTheFolder) {
    const struct {
        QStringList arguments;
        QString expected;
    } cases[] = {
        {{}, startedIn.path()},
        {{u"--folder"_s, u"shop"_s}, inStart(u"shop"_s)},
        {{u"--folder=shop/../shop/"_s}, inStart(u"shop"_s)},
        {{u"--folder"_s, inStart(u"shop"_s)}, inStart(u"shop"_s)},
        {{u"--user-folder"_s}, userFolder()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QDir::cleanPath(outcome(c.arguments)), QDir::cleanPath(c.expected))
            << c.arguments.join(u' ').toStdString();
    }
    // The per-user folder is made on first use, under the package's name whatever the program.
    EXPECT_TRUE(QDir(userFolder()).exists());
    EXPECT_EQ(QCoreApplication::applicationName(), u"rivo_lbl_post"_s);
}

TEST_F(WorkingFolderTest, SaysInJapaneseWhatIsWrong) {
    const QString missing = QDir::toNativeSeparators(inStart(u"missing"_s));
    const QString note = QDir::toNativeSeparators(inStart(u"note.txt"_s));
    const struct {
        QStringList arguments;
        QString expected;
    } cases[] = {
        {{u"--folder"_s, u"missing"_s}, u"フォルダ %1 が見つかりません"_s.arg(missing)},
        {{u"--folder"_s, u"note.txt"_s}, u"%1 はフォルダではありません"_s.arg(note)},
        {{u"--folder="_s}, u"--folder のあとにファイルを置くフォルダを指定してください"_s},
        {{u"--user-folder"_s, u"--folder"_s, u"shop"_s},
         u"--folder と --user-folder は同時に指定できません"_s},
        // Qt's own messages, in Japanese once its Japanese texts are installed.
        {{u"--folder"_s}, u"'--folder' の後の値が欠けています。"_s},
        {{u"--colour"_s}, u"'colour' は未知のオプションです。"_s},
        {{u"shop"_s},
         u"余分な引数があります: shop (ファイルを置くフォルダは --folder で指定します)"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(c.arguments), u"error: "_s + c.expected)
            << c.arguments.join(u' ').toStdString();
    }
}

TEST_F(WorkingFolderTest, APerUserFolderThatCannotBeMadeIsNamed) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' application data folder cannot be moved for a test";
#endif
    // Below a file no folder can be made, not even by root.
    qputenv("XDG_DATA_HOME", inStart(u"note.txt/data"_s).toUtf8());
    EXPECT_EQ(outcome({u"--user-folder"_s}),
              u"error: ユーザーごとのフォルダ %1 を作成できません"_s.arg(
                  QDir::toNativeSeparators(inStart(u"note.txt/data/rivo_lbl_post"_s))));
}

TEST_F(WorkingFolderTest, PlainArgumentsPassWhereTheProgramTakesThem) {
    EXPECT_EQ(outcome({u"orders.txt"_s}, PlainArguments::Taken), startedIn.path());
}

}  // namespace

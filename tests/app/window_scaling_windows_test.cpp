// The main window at Windows' scalings of 100, 125 and 150 %: the system scales it, so that its
// size in device-independent pixels stays the designed one and every text stays readable.
// Windows reads the scaling when a program starts: each scaling is a run of this program of its
// own, started with the user's scaling set as Windows keeps it (LogPixels).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QWindow>
#include <cstdio>

#include "tests/support/started_window_test.h"
#include "tests/support/text_visibility.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Set in a run at one scaling: the dots per inch the run was started with.
constexpr char kScaledRunDpi[] = "RIVO_SCALED_RUN_DPI";
const QString kDesktopKey = uR"(HKEY_CURRENT_USER\Control Panel\Desktop)"_s;

// The user's scaling while the object lives; the earlier one comes back after.
class UserScaling {
public:
    explicit UserScaling(int dpi)
        : earlier_(QSettings(kDesktopKey, QSettings::NativeFormat).value(u"LogPixels"_s)) {
        QSettings(kDesktopKey, QSettings::NativeFormat).setValue(u"LogPixels"_s, dpi);
    }
    ~UserScaling() {
        QSettings desktop(kDesktopKey, QSettings::NativeFormat);
        if (earlier_.isValid()) {
            desktop.setValue(u"LogPixels"_s, earlier_);
        } else {
            desktop.remove(u"LogPixels"_s);
        }
    }
    UserScaling(const UserScaling&) = delete;
    UserScaling& operator=(const UserScaling&) = delete;

private:
    QVariant earlier_;
};

class ScaledWindowTest : public StartedWindowTest {};

// The run at one scaling: the window's size in device-independent pixels on standard output.
TEST_F(ScaledWindowTest, AtTheScalingItWasStartedWith) {
    const int dpi = qEnvironmentVariableIntValue(kScaledRunDpi);
    if (dpi == 0) {
        GTEST_SKIP() << "started by the test of the scalings only";
    }
    start();
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->devicePixelRatio(), dpi / 96.0);
    EXPECT_EQ(unreadableTexts(*form), QStringList());
    std::printf("size %dx%d\n", form->width(), form->height());
    std::fflush(stdout);
}

TEST(WindowScaling, TheWindowKeepsItsSizeAndEveryTextAt100125And150Percent) {
    if (qEnvironmentVariableIsSet(kScaledRunDpi)) {
        GTEST_SKIP() << "a run at one scaling";
    }
    QStringList sizes;
    for (const int dpi : {96, 120, 144}) {
        SCOPED_TRACE(dpi);
        const UserScaling scaling(dpi);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kScaledRunDpi), QString::number(dpi));
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {u"--gtest_filter=ScaledWindowTest.AtTheScalingItWasStartedWith"_s,
                   u"-platform"_s, u"windows"_s});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        const qsizetype at = output.indexOf(u"size "_s);
        ASSERT_GE(at, 0) << output.toStdString();
        sizes.append(output.mid(at + 5).section(u'\n', 0, 0).trimmed());
    }
    EXPECT_EQ(sizes, QStringList(3, sizes.value(0)));
}

}  // namespace

// The mail button on Windows: the support address goes to the mail program registered for
// mailto addresses, as Windows starts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/form_main.h"
#include "app/support_links.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The machine's class of mailto addresses: Wine's classes root shows the machine's classes
// only, where Windows would let a user's own stand before them.
const QString kMailtoCommand =
    uR"(HKEY_LOCAL_MACHINE\Software\Classes\mailto\shell\open\command)"_s;

// The program for mailto addresses while the object lives; the earlier one comes back after.
class RegisteredMailProgram {
public:
    explicit RegisteredMailProgram(const QString& command)
        : earlier_(QSettings(kMailtoCommand, QSettings::NativeFormat).value(u"Default"_s)) {
        QSettings(kMailtoCommand, QSettings::NativeFormat).setValue(u"Default"_s, command);
    }
    ~RegisteredMailProgram() {
        QSettings(kMailtoCommand, QSettings::NativeFormat).setValue(u"Default"_s, earlier_);
    }
    RegisteredMailProgram(const RegisteredMailProgram&) = delete;
    RegisteredMailProgram& operator=(const RegisteredMailProgram&) = delete;

private:
    QVariant earlier_;
};

TEST(DesktopMail, TheMailButtonStartsTheRegisteredMailProgramWithTheSupportAddress) {
    QTemporaryDir folder;
    const QString record = folder.filePath(u"mail.txt"_s);
    // The command as the registry holds it: %1 is where Windows puts the address.
    const RegisteredMailProgram program(uR"("%1" "%2" "%3")"_s.arg(
        QDir::toNativeSeparators(
            QFileInfo(QString::fromUtf8(RIVO_MAIL_STAND_IN)).absoluteFilePath()),
        QDir::toNativeSeparators(record), u"%1"_s));
    ScriptedPrompter prompter;
    TForm_Main form(&prompter);
    form.show();

    QTest::mouseClick(form.BitBtn_SendMail, Qt::LeftButton);
    // The mail program runs on its own: its record is whole once it has ended.
    QFile written(record);
    ASSERT_TRUE(
        QTest::qWaitFor([&written] { return written.exists() && written.size() > 0; }, 60000));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QUrl(QString::fromUtf8(written.readAll())).toString(QUrl::FullyDecoded),
              supportMailUrl(SupportMailAddress()).toString(QUrl::FullyDecoded));
    EXPECT_TRUE(prompter.errors.isEmpty());
}

}  // namespace

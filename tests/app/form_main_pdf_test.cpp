// The PDF printer's file name and folder: the suggestion names the paper kind, the addressee and
// the day, in the folder used last, which the settings file remembers; the guidance line says
// where the file went.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "print/pack_printer.h"
#include "shop_files/ini_file.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class FormMainPdfTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        start();
        form->Edit_Custo1->setText(u"山田太郎"_s);
        choose(4);
        form->Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
        form->SpeedButton_PRNSETClick();
        ASSERT_TRUE(printer.pdfIsCurrent());
    }

    void print() {
        prompter.answers = {true};
        QTest::mouseClick(form->SpeedButton_F[10], Qt::LeftButton);
        EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    }

    QString suggestedName() const {
        return u"長３封筒(横)_山田太郎_%1.pdf"_s.arg(QDate::currentDate().toString(u"yyyyMMdd"_s));
    }
    QByteArray settingsBytes() const {
        QFile file(folder.filePath(u"rivo_Lbl_Post.ini"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(FormMainPdfTest, TheFolderUsedLastIsRememberedEvenWhereTheCodePageCannotNameIt) {
    print();
    // Declined: nothing saved, nothing remembered, the guidance line as it was.
    ASSERT_EQ(location->suggestions, QStringList{QDir(folder.path()).filePath(suggestedName())});
    EXPECT_EQ(form->Panel_HelpMess->text(), u"お届け先の郵便番号を入力して下さい"_s);
    EXPECT_FALSE(settingsBytes().contains("PdfSaveFolder"));

    // A folder named in characters code page 932 has no bytes for.
    const QString copies = folder.filePath(u"控え é 😀"_s);
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString saved = QDir(copies).filePath(u"slip.pdf"_s);
    location->answer = saved;
    print();
    EXPECT_EQ(pdfPageCount(saved), 1);
    EXPECT_EQ(form->Panel_HelpMess->text(), u"PDFファイルを保存しました: "_s + saved);
    const QByteArray stored = settingsBytes();
    EXPECT_TRUE(stored.contains(
        "PdfSaveFolder=" + QUrl::toPercentEncoding(QDir::cleanPath(copies), "/") + "\r\n"))
        << stored.toStdString();

    // The next print, and the next run, start there.
    form->close();
    EXPECT_TRUE(settingsBytes().contains("PdfSaveFolder="));
    start();
    choose(4);
    form->Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
    form->SpeedButton_PRNSETClick();
    location->suggestions.clear();
    location->answer.reset();
    print();
    EXPECT_EQ(location->suggestions, QStringList{QDir(copies).filePath(suggestedName())});

    // A folder that has gone: the working folder again.
    ASSERT_TRUE(QDir(copies).removeRecursively());
    location->suggestions.clear();
    print();
    EXPECT_EQ(location->suggestions, QStringList{QDir(folder.path()).filePath(suggestedName())});
}

TEST_F(FormMainPdfTest, AnAddressTooLongForThePaperIsToldInTheGuidanceLine) {
    // Twice what the envelope's line holds at half width.
    form->Edit_Add1->setText(QString(200, u'東'));
    location->answer = folder.filePath(u"long.pdf"_s);
    print();
    EXPECT_EQ(pdfPageCount(folder.filePath(u"long.pdf"_s)), 1);
    EXPECT_EQ(form->Panel_HelpMess->text(),
              u"用紙に収まりません: おところ① (半分の幅に縮めても右端を越えます)"_s);
}

}  // namespace

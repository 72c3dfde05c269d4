#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "app/file_dialog_pdf_save_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers the save dialog once it shows: picks fileName (none keeps the suggestion) or cancels.
void answerSaveDialog(std::optional<QString> fileName, QString* title, QString* folder) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *title = dialog->windowTitle();
        *folder = dialog->directory().absolutePath();
        if (!fileName) {
            dialog->reject();
            return;
        }
        if (!fileName->isEmpty()) {
            dialog->selectFile(*fileName);
        }
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST(FileDialogPdfSaveLocation, StartsAtTheSuggestionAndAddsThePdfSuffix) {
    QTemporaryDir folder;
    const QString suggested = folder.filePath(u"rivo_Lbl_Post.pdf"_s);
    FileDialogPdfSaveLocation location;
    QString title;
    QString shownFolder;

    answerSaveDialog(QString(), &title, &shownFolder);
    EXPECT_EQ(location.choose(suggested), suggested);
    EXPECT_EQ(title, u"PDFファイルに保存"_s);
    EXPECT_EQ(shownFolder, folder.path());

    answerSaveDialog(u"控え"_s, &title, &shownFolder);
    EXPECT_EQ(location.choose(suggested), folder.filePath(u"控え.pdf"_s));

    answerSaveDialog(std::nullopt, &title, &shownFolder);
    EXPECT_EQ(location.choose(suggested), std::nullopt);
}

}  // namespace

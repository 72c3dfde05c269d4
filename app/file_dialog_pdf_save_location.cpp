#include "app/file_dialog_pdf_save_location.h"

#include <QApplication>
#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

std::optional<QString> FileDialogPdfSaveLocation::choose(const QString& suggestedPath) {
    QFileDialog dialog(QApplication::activeWindow(), u"PDFファイルに保存"_s, suggestedPath,
                       u"PDFファイル (*.pdf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(u"pdf"_s);
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

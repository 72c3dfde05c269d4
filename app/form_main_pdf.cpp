// The PDF printer's file: the name and folder its save dialog starts at, and where it went.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "print/pdf_file_name.h"
#include "shop_files/ini_file.h"
#include "shop_files/pdf_folder_setting.h"

using namespace Qt::Literals::StringLiterals;

QString TForm_Main::pdfSuggestion() const {
    const QString folder = rememberedPdfFolder(IniFile(settingsPath()), QDir::currentPath());
    return QDir(folder).filePath(slipPdfFileName(paperKindText(chosenPaperKind()),
                                                 Edit_Custo1->text(), QDate::currentDate()));
}

QString TForm_Main::batchPdfSuggestion(std::size_t orderCount) const {
    const QString folder = rememberedPdfFolder(IniFile(settingsPath()), QDir::currentPath());
    return QDir(folder).filePath(slipPdfFileName(paperKindText(chosenPaperKind()),
                                                 u"%1件"_s.arg(orderCount), QDate::currentDate()));
}

void TForm_Main::pdfSaved(const QString& file) {
    Panel_HelpMess->setText(u"PDFファイルを保存しました: %1"_s.arg(QDir::toNativeSeparators(file)));
    // Only the folder is kept, as an absolute path, so it does not depend on the current
    // directory: /home/a/x.pdf leaves /home/a.
    rememberPdfFolder(IniFile(settingsPath()), QFileInfo(file).absolutePath());
}

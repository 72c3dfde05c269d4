#include "print/bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

void addBundledFonts() {
    // Japanese Windows has both; then its own faces are drawn, as the layouts were made with.
    const QStringList families = QFontDatabase::families();
    if (families.contains(u"ＭＳ Ｐ明朝"_s) && families.contains(u"ＭＳ Ｐゴシック"_s)) {
        return;
    }
    const QDir folder(QCoreApplication::applicationDirPath() + u"/fonts"_s);
    const QFileInfoList files =
        folder.entryInfoList({u"*.ttf"_s, u"*.ttc"_s, u"*.otf"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        QFontDatabase::addApplicationFont(file.filePath());
    }
}

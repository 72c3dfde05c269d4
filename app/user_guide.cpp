/*
 * Finds the guide's file and matches links within it to headings by comparing only their letters
 * and digits.
 */
#include "app/user_guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/build_settings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Letters and digits alone, lower-case: what a heading's anchor keeps of its text.
QString anchorLetters(const QString& text) {
    QString letters;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            letters.append(c.toLower());
        }
    }
    return letters;
}

}  // namespace

QString userGuideFile() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(u"../share/rivo-lbl-post/guide/guide.md"_s);
    for (const QString& file : {installed, QString::fromUtf8(kGuideSourceFile)}) {
        if (QFileInfo(file).isFile()) {
            // The canonical path removes the ".." and resolves symbolic links.
            return QFileInfo(file).canonicalFilePath();
        }
    }
    return QString();
}

// "1-Start-Here" and "1. Start here" both reduce to "1starthere" and match. A fragment without
// letters or digits names no heading, not even one that reduces to nothing as well.
bool fragmentNamesHeading(const QString& fragment, const QString& heading) {
    const QString wanted = anchorLetters(fragment);
    return !wanted.isEmpty() && wanted == anchorLetters(heading);
}

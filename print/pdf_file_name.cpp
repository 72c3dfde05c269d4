#include "print/pdf_file_name.h"

#include <QFile>
#include <QStringList>

#include "text/text_join.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kFileNameBytes = 255;

QString fileNameSafe(const QString& text) {
    static const QString forbidden = u"\\/:*?\"<>|"_s;
    QString safe = trimSpaceAndControls(text).toString();
    for (QChar& c : safe) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c)) {
            c = u'_';
        }
    }
    return safe;
}

// The non-empty parts joined by "_", as a PDF file's name.
QString joined(const QStringList& parts) {
    QString name = joinedNonEmpty(parts, u"_") + u".pdf"_s;
    if (name.startsWith(u'.')) {
        name[0] = u'_';
    }
    return name;
}

}  // namespace

QString slipPdfFileName(const QString& paperKind, const QString& addresseeName, const QDate& date) {
    const QString kind = fileNameSafe(paperKind);
    QString name = fileNameSafe(addresseeName);
    const QString day = date.isValid() ? date.toString(u"yyyyMMdd"_s) : QString();
    QString fileName = joined({kind, name, day});
    // The limit counts encoded bytes, not characters; in UTF-8 a common kanji takes three, so the
    // length is measured again after each cut.
    while (QFile::encodeName(fileName).size() > kFileNameBytes && !name.isEmpty()) {
        // A surrogate pair is dropped whole, as half of one is no valid character.
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
        // The cut may leave a blank at the end, which is trimmed here.
        fileName = joined({kind, trimSpaceAndControls(name).toString(), day});
    }
    return fileName;
}

/*
 * Reads words, page count, page size and rendered pages out of a PDF through poppler's
 * command-line tools. Each reader starts its tool through one shared helper, which throws when the
 * tool fails, and then parses the output or loads the image written.
 */
#include "tests/support/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs longer than a minute, crashes or exits with a nonzero code
    // ends in the same exception, which carries its error output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error(
            (program + u" failed: "_s + QString::fromUtf8(process.readAllStandardError()))
                .toStdString());
    }
    return process.readAllStandardOutput();
}

}  // namespace

std::vector<PdfWord> readPdfWords(const QString& pdfFile) {
    QXmlStreamReader xml(run(u"pdftotext"_s, {u"-bbox"_s, pdfFile, u"-"_s}));
    std::vector<PdfWord> words;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The output nests words inside page elements, so counting page starts gives each word its
        // page, from 1.
        if (xml.name() == u"page"_s) {
            ++page;
        } else if (xml.name() == u"word"_s) {
            const QXmlStreamAttributes attributes = xml.attributes();
            PdfWord word;
            word.page = page;
            word.xMin = attributes.value(u"xMin"_s).toDouble();
            word.yMin = attributes.value(u"yMin"_s).toDouble();
            word.xMax = attributes.value(u"xMax"_s).toDouble();
            word.yMax = attributes.value(u"yMax"_s).toDouble();
            // Moves the reader on to the word's end tag, so the attributes of the start tag are
            // taken before it.
            word.text = xml.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

int pdfPageCount(const QString& pdfFile) {
    const QString info = QString::fromUtf8(run(u"pdfinfo"_s, {pdfFile}));
    // Multiline matching lets ^ find the line anywhere in the output; "Pages: 2" gives 2, and no
    // such line gives -1.
    const QRegularExpressionMatch match =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pdfPageSizePoints(const QString& pdfFile) {
    const QString info = QString::fromUtf8(run(u"pdfinfo"_s, {pdfFile}));
    const QRegularExpressionMatch match =
        QRegularExpression(u"^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s,
                           QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

QImage renderPdfPage(const QString& pdfFile, int page, int dpi) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath(u"page"_s);
    // With -singlefile the page number is left out of the output name, and -gray makes it a .pgm,
    // so the name to load is known.
    run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-gray"_s, u"-f"_s, QString::number(page),
                        u"-l"_s, QString::number(page), u"-singlefile"_s, pdfFile, prefix});
    // The image is loaded before the temporary folder goes away with its file.
    return QImage(prefix + u".pgm"_s);
}

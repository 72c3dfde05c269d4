#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <vector>

/// A word of a PDF page as poppler finds it, in points from the top-left corner of the page.
struct PdfWord {
    int page = 0;
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

/// The words of every page (pdftotext -bbox); throws std::runtime_error when it cannot run.
std::vector<PdfWord> readPdfWords(const QString& pdfFile);

/// The number of pages (pdfinfo).
int pdfPageCount(const QString& pdfFile);

/// The size of the first page in points, as it shows upright (pdfinfo); empty when unknown.
QSizeF pdfPageSizePoints(const QString& pdfFile);

/// One page rendered in grey at dpi (pdftoppm), page counted from 1.
QImage renderPdfPage(const QString& pdfFile, int page, int dpi);

#include "import/wrap_lines.h"

#include <QList>
#include <QTextBoundaryFinder>

#include "text/text_trim.h"

namespace {

// Longer rests are not measured whole: a very long line would cost too much on every row.
constexpr qsizetype kMeasuredWhole = 400;

bool isBlank(QChar c) {
    return c == u' ';
}

// One line being broken into rows, with the places where a row may end.
class LineBreaker {
public:
    LineBreaker(QStringView line, const WrapMeasure& measure) : line_(line), measure_(measure) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.data(), line.size());
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            ends_.append(at);
        }
    }

    /// The end of the row that starts at the boundary of index first (-1 for the line's start),
    /// as an index into the boundaries.
    qsizetype rowEnd(qsizetype first) const {
        const qsizetype start = first < 0 ? 0 : ends_.at(first);
        const qsizetype last = lastFitting(first, start);
        if (last == ends_.size() - 1) {
            return last;
        }
        // Break after the last blank of the row, if it has one; otherwise cut the run.
        for (qsizetype i = last; i > first; --i) {
            if (isBlank(line_.at(ends_.at(i) - 1))) {
                return i;
            }
        }
        return last;
    }

    qsizetype boundaryCount() const { return ends_.size(); }
    qsizetype boundary(qsizetype index) const { return index < 0 ? 0 : ends_.at(index); }

private:
    bool fits(qsizetype start, qsizetype end) const {
        while (end > start && isBlank(line_.at(end - 1))) {
            --end;
        }
        return measure_.textWidth(line_.sliced(start, end - start)) <= measure_.rowWidth;
    }

    // The last boundary up to which the row fits, at least the first one after the start. Most
    // lines fit whole and are measured once; otherwise, as the widths grow with the text,
    // search by doubling, then by halving.
    qsizetype lastFitting(qsizetype first, qsizetype start) const {
        const qsizetype lastIndex = ends_.size() - 1;
        if (ends_.at(lastIndex) - start <= kMeasuredWhole && fits(start, ends_.at(lastIndex))) {
            return lastIndex;
        }
        qsizetype good = first + 1;
        if (!fits(start, ends_.at(good))) {
            return good;
        }
        qsizetype step = 1;
        qsizetype bad = -1;
        while (bad < 0) {
            const qsizetype probe = qMin(good + step, lastIndex);
            if (probe == good) {
                return good;
            }
            if (fits(start, ends_.at(probe))) {
                good = probe;
                step *= 2;
            } else {
                bad = probe;
            }
        }
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            (fits(start, ends_.at(middle)) ? good : bad) = middle;
        }
        return good;
    }

    QStringView line_;
    const WrapMeasure& measure_;
    QList<qsizetype> ends_;  // the grapheme boundaries after the line's start
};

}  // namespace

QStringList WrapLines(const QStringList& lines, const WrapMeasure& measure) {
    QStringList rows;
    qsizetype rowCount = 0;
    auto readBack = [&rows](QStringView row) {
        const QString trimmed = trimSpaceAndControls(row).toString();
        if (!trimmed.isEmpty()) {
            rows.append(trimmed);
        }
    };
    for (const QString& line : lines) {
        if (rowCount == kWrapBoxRows) {
            break;
        }
        if (line.isEmpty()) {
            ++rowCount;
            continue;
        }
        const LineBreaker breaker(line, measure);
        for (qsizetype first = -1; first < breaker.boundaryCount() - 1 && rowCount < kWrapBoxRows;
             ++rowCount) {
            const qsizetype end = breaker.rowEnd(first);
            readBack(QStringView(line).sliced(breaker.boundary(first),
                                              breaker.boundary(end) - breaker.boundary(first)));
            first = end;
        }
    }
    return rows;
}

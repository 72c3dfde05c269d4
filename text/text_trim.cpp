#include "text/text_trim.h"

namespace {

bool isSpaceOrControl(QChar c) {
    return c.unicode() <= u' ';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000';
}

bool isSpaceControlOrIdeographicSpace(QChar c) {
    return isSpaceOrControl(c) || c == u'\u3000';
}

template <typename Removed>
QStringView trimmedAtBothEnds(QStringView text, Removed removed) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && removed(text.at(begin))) {
        ++begin;
    }
    while (end > begin && removed(text.at(end - 1))) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

}  // namespace

QStringView trimSpaceAndControls(QStringView text) {
    return trimmedAtBothEnds(text, [](QChar c) { return isSpaceOrControl(c); });
}

QString TrimLeftSpaceAndControls(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size() && isSpaceOrControl(text.at(begin))) {
        ++begin;
    }
    return text.sliced(begin).toString();
}

QString TrimBlanks(QStringView text) {
    return trimmedAtBothEnds(trimSpaceAndControls(text), [](QChar c) { return isBlank(c); })
        .toString();
}

QStringView trimBlanksAndControls(QStringView text) {
    return trimmedAtBothEnds(text, [](QChar c) { return isSpaceControlOrIdeographicSpace(c); });
}

QStringView trimMailBlanks(QStringView text) {
    return trimmedAtBothEnds(text, [](QChar c) { return isBlankOrTab(c); });
}

QString trimmedMailBlanks(const QString& text) {
    const QStringView trimmed = trimMailBlanks(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

#include "import/text_trim.h"

namespace {

bool isSpaceOrControl(QChar c) {
    return c.unicode() <= u' ';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000';
}

template <typename Predicate>
QStringView trimmedBy(QStringView text, Predicate drop) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && drop(text.at(begin))) {
        ++begin;
    }
    while (end > begin && drop(text.at(end - 1))) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

}  // namespace

QString TrimSpaceAndControls(QStringView text) {
    return trimmedBy(text, isSpaceOrControl).toString();
}

QString TrimLeftSpaceAndControls(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size() && isSpaceOrControl(text.at(begin))) {
        ++begin;
    }
    return text.sliced(begin).toString();
}

QString TrimBlanks(QStringView text) {
    return trimmedBy(trimmedBy(text, isSpaceOrControl), isBlank).toString();
}

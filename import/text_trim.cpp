#include "import/text_trim.h"

#include "text/text_trim.h"

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000';
}

}  // namespace

QString TrimLeftSpaceAndControls(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin).unicode() <= u' ') {
        ++begin;
    }
    return text.sliced(begin).toString();
}

QString TrimBlanks(QStringView text) {
    QStringView rest = trimSpaceAndControls(text);
    while (!rest.isEmpty() && isBlank(rest.front())) {
        rest = rest.sliced(1);
    }
    // A text of nothing but blanks is already used up by the loop above, hence the second check
    // for emptiness.
    while (!rest.isEmpty() && isBlank(rest.back())) {
        rest.chop(1);
    }
    return rest.toString();
}

#include "text/text_trim.h"

namespace {

bool isSpaceOrControl(QChar c) {
    return c.unicode() <= u' ';
}

}  // namespace

QStringView trimSpaceAndControls(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrControl(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isSpaceOrControl(text.at(end - 1))) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

#include "text/honorific.h"

#include <array>

#include "text/text_trim.h"

namespace {

const std::array<QStringView, 3> kPersonal{u"様", u"さま", u"殿"};
const QStringView kCompany = u"御中";

// Blanks between a name and its honorific: half-width, ideographic and control characters.
QStringView trimBlanks(QStringView text) {
    QStringView rest = trimSpaceAndControls(text);
    while (!rest.isEmpty() && rest.back() == u'\u3000') {
        rest = trimSpaceAndControls(rest.chopped(1));
    }
    while (!rest.isEmpty() && rest.front() == u'\u3000') {
        rest = trimSpaceAndControls(rest.sliced(1));
    }
    return rest;
}

}  // namespace

bool endsWithHonorific(QStringView name) {
    const QStringView trimmed = trimBlanks(name);
    if (trimmed.endsWith(kCompany)) {
        return true;
    }
    for (const QStringView honorific : kPersonal) {
        if (trimmed.endsWith(honorific)) {
            return true;
        }
    }
    return false;
}

QStringView withoutPersonalHonorific(QStringView name) {
    const QStringView trimmed = trimBlanks(name);
    for (const QStringView honorific : kPersonal) {
        if (trimmed.endsWith(honorific) && trimmed.size() > honorific.size()) {
            return trimBlanks(trimmed.chopped(honorific.size()));
        }
    }
    return trimmed;
}

#include "text/honorific.h"

#include <array>

#include "text/text_trim.h"

namespace {

const std::array<QStringView, 3> kPersonal{u"様", u"さま", u"殿"};
const QStringView kCompany = u"御中";

}  // namespace

bool endsWithHonorific(QStringView name) {
    const QStringView trimmed = trimBlanksAndControls(name);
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
    const QStringView trimmed = trimBlanksAndControls(name);
    for (const QStringView honorific : kPersonal) {
        if (trimmed.endsWith(honorific) && trimmed.size() > honorific.size()) {
            return trimBlanksAndControls(trimmed.chopped(honorific.size()));
        }
    }
    return trimmed;
}

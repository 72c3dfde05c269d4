#include "import/str_to_int.h"

#include <limits>

std::int32_t StrToIntOrZero(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        i = 1;
    }
    if (i == text.size()) {
        return 0;
    }
    // Accumulate towards the negative side, which holds one value more than the positive one.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return 0;
        }
        value = value * 10 - (c - u'0');
        if (value < kLowest) {
            return 0;
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::int32_t>(value);
}

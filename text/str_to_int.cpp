#include "text/str_to_int.h"

#include "text/int_text.h"

std::int32_t StrToIntOrZero(QStringView text) {
    return parseDecimalInt(text).value_or(0);
}

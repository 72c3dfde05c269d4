#pragma once

#include <QStringView>
#include <optional>

#include "import/order_mail/line_content.h"

// Telephone numbers in a line of an order mail (folded by foldDigitsAndLatin).

/// The first telephone number in text, digits half-width: 10 or 11 digits from a leading 0, or
/// +81 and 9 or 10 more, with hyphens, brackets or single blanks between groups. The value is as
/// written, except that the international form and full-width brackets are written the domestic
/// way: "+81 90 1234 5678" and "（090）1234-5678" give "090-1234-5678".
std::optional<FoundValue> findTelephone(QStringView text);

/// True when text is a telephone number and nothing else but a word such as TEL or 携帯 and
/// bracketed notes ("090-1234-5678（携帯）").
bool isTelephoneLine(QStringView text);

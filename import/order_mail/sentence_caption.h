#pragma once

#include <QString>
#include <optional>

#include "import/order_mail/mail_captions.h"

/// A caption of this field may stand in a sentence: "住所は…です", "お名前を教えてください".
bool takesSentenceValue(MailField field);

/// The value a sentence gives after a caption that ends at captionEnd, before は or を: "住所は東京都
/// …1-1です" gives the address, "お名前を教えてください" an empty value (it follows on the next
/// line); nullopt when the sentence names no value that fits the field ("住所は下記の通りです").
std::optional<QString> sentenceValue(const MailLine& line, MailField field, qsizetype captionEnd);

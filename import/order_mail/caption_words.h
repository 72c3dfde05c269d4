#pragma once

#include <QStringView>
#include <optional>

#include "import/order_mail/mail_captions.h"

/// A word of the caption tables and what it names.
template <typename T>
struct CaptionWord {
    QStringView text;
    T meaning;
};

/// Whether a field caption ends at end of the key (a separator, a qualifier or the line's end
/// follows, as the caption reader decides).
using CaptionEnds = bool (*)(QStringView key, const CaptionWord<MailField>& word, qsizetype end);

/// The longest block word at pos of a caption key (お届け先, 送付先, ご注文者, ご請求先 …).
std::optional<CaptionWord<MailBlock>> blockWordAt(QStringView key, qsizetype pos);

/// The longest field caption at pos (お名前, 住所2, 建物名・部屋番号, TEL, 携帯 …) that ends
/// where ends allows.
std::optional<CaptionWord<MailField>> fieldWordAt(QStringView key, qsizetype pos, CaptionEnds ends);

/// The heading of another part of a mail, standing undecorated on its line (ご注文内容,
/// お支払い方法, 備考 …).
bool isOtherHeadingWord(QStringView text);

/// The heading over a form's whole content (送信内容, 入力内容, 回答の概要 …), which holds the
/// destination too.
bool isContentHeadingWord(QStringView text);

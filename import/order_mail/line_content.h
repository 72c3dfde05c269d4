#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What a line of an order mail holds, judged by its content alone. The texts are lines folded
// by foldDigitsAndLatin.

/// A value found inside a line, and where it stood.
struct FoundValue {
    QString value;
    qsizetype begin = 0;
    qsizetype end = 0;
};

/// A postal code at the start of text, blanks and "〒" allowed before it: three digits, "-" and
/// four digits, or seven digits (only after "〒" when markRequired). The value is "NNN-NNNN".
std::optional<FoundValue> leadingPostalCode(QStringView text, bool markRequired);

/// The length of the prefecture name that text begins with, or 0.
qsizetype prefectureLength(QStringView text);

/// An address line by its content: a prefecture at its start, or a city or ward together with
/// a town or a street number.
bool looksLikeAddress(QStringView text);

/// A building line: a building word (ビル, 荘, ハイツ, 号室, 階 …), a number that is no
/// telephone, or "… 様方" / "… 方" (care of).
bool looksLikeBuilding(QStringView text);

/// A building word: ビル, マンション, ハイツ, 号室, 階, a name ending in 荘 …
bool hasBuildingWord(QStringView text);

/// Kana and blanks only (brackets and ・ allowed), at least two kana: a reading.
bool isKanaOnly(QStringView text);

/// A sentence of the mail (greeting, notice, signature text), not a value.
bool isProse(QStringView text);

/// A recipient block's "the same as the orderer" (ご注文者と同じ, 同上).
bool saysSameAsOrderer(QStringView text);

/// A company's name (株式会社, (株), 事務所, 御中 …).
bool looksLikeCompany(QStringView text);

/// Words of the other parts of a mail (商品, お支払, 備考, ご希望 …), never of a destination.
bool namesAnotherPart(QStringView text);

/// An institution's name: a hospital's, a school's, an office's, a home's.
bool looksLikeInstitution(QStringView text);

/// A line of an item table: a price, a quantity or a pack after a number (1,200円, ×2, 2袋,
/// 500g), or a word of the table (数量, 小計, 送料 …).
bool isItemLine(QStringView text);

/// A post office's, a carrier's or a P.O. box's hold (郵便局留め, 営業所止め, 私書箱).
bool holdsForCollection(QStringView text);

/// A department's name (営業部, 総務課, 大阪支店 …).
bool looksLikeDepartment(QStringView text);

/// A mail address or a web address.
bool isMailOrWeb(QStringView text);

/// A country line (日本, Japan) that some shops add after the address.
bool isCountry(QStringView text);

bool hasDigit(QStringView text);

/// Hiragana, katakana and kanji, without ・ and ー (which serve as marks).
bool isKanaOrKanji(QChar c);

/// A bracket that opens or closes a caption, a reading or a note: ( （ [ 【 〔 < 《 「 …
bool isOpeningBracket(QChar c);
bool isClosingBracket(QChar c);

/// The name without the readings in brackets after it ("山田 太郎（ヤマダ タロウ）").
QString withoutReadings(QStringView name);

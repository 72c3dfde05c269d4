/*
 * Recognises what a single line of text holds: a postal code, a telephone number, an address, a
 * building, a company, a reading or a sentence. The functions keep no state and work from word
 * lists, character ranges and digit counts. Positions in a FoundValue refer to the text passed in,
 * so callers can cut the rest of the line with them. Digits count only in their half-width form,
 * so wide ones must be converted beforehand. The tests overlap, and some consult others to rule a
 * line out, so the order in which a caller asks them matters.
 */
#include "import/order_mail/line_content.h"

#include <algorithm>
#include <array>

#include "import/address_split.h"
#include "import/name_address.h"
#include "platform/honorific.h"

namespace {

// QChar::isDigit would also accept full-width digits, which would then end up in the postal codes
// and telephone numbers returned.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000' || c == u'\t';
}

bool containsAny(QStringView text, std::initializer_list<QStringView> words) {
    for (const QStringView word : words) {
        if (text.contains(word)) {
            return true;
        }
    }
    return false;
}

bool endsWithAny(QStringView text, std::initializer_list<QStringView> words) {
    for (const QStringView word : words) {
        if (text.endsWith(word)) {
            return true;
        }
    }
    return false;
}

qsizetype digitsAt(QStringView text, qsizetype at) {
    // A start at the end of the text gives 0, so callers may ask about the position just after a
    // hyphen.
    qsizetype end = at;
    while (end < text.size() && isAsciiDigit(text.at(end))) {
        ++end;
    }
    return end - at;
}

// The text with its bracketed parts taken out.
QString outsideBrackets(QStringView text) {
    QString outside;
    // Depth is counted without matching the kinds of bracket. After a bracket that never closes,
    // the rest of the text is left out.
    int depth = 0;
    for (const QChar c : text) {
        if (isOpeningBracket(c)) {
            ++depth;
        } else if (isClosingBracket(c)) {
            // A stray closing bracket must not push the depth below 0, or the text after it would
            // be lost.
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0) {
            outside.append(c);
        }
    }
    return outside;
}

bool isKana(QChar c) {
    // Covers hiragana, katakana and half-width katakana with their repeat and long-vowel marks.
    // The middle dots are not included; isKanaOnly admits them separately without counting them.
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E ||
           (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || u == 0x30FD || u == 0x30FE ||
           (u >= 0xFF66 && u <= 0xFF9F);
}

}  // namespace

bool isKanaOrKanji(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x30FA) || (u >= 0x30FD && u <= 0x9FFF);  // not ・ and ー
}

// Kana and kanji, the bulk of every line, are looked for in no table.
bool isOpeningBracket(QChar c) {
    // The shortcut cannot hide a bracket: those listed lie outside the ranges of isKanaOrKanji,
    // the Japanese ones just below 0x3041 and the full-width ones above 0x9FFF.
    return !isKanaOrKanji(c) && QStringView(u"(（[［【〔<＜《≪〈「『｛{").contains(c);
}

bool isClosingBracket(QChar c) {
    return !isKanaOrKanji(c) && QStringView(u")）]］】〕>＞》≫〉」』｝}").contains(c);
}

// The result is a view into the same characters, so it must not outlive the text it was cut from.
QStringView trimmedBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

bool hasDigit(QStringView text) {
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            return true;
        }
    }
    return false;
}

// For "〒100-0001 東京都" the value is "100-0001", begin is 0 and end is 9: the range takes in the
// mark, so the rest of the line starts cleanly after it.
std::optional<FoundValue> leadingPostalCode(QStringView text, bool markRequired) {
    qsizetype p = 0;
    while (p < text.size() && isBlank(text.at(p))) {
        ++p;
    }
    const qsizetype begin = p;
    bool marked = false;
    if (p < text.size() && (text.at(p) == u'〒' || text.at(p) == u'\u3036')) {
        marked = true;
        ++p;
        while (p < text.size() && isBlank(text.at(p))) {
            ++p;
        }
    }
    // The whole run of digits is measured, so four or more digits before a hyphen are not mistaken
    // for the first three of a code.
    const qsizetype head = digitsAt(text, p);
    // The code ends where the digits do: 090-1234-5678 holds no postal code.
    const auto endsAt = [&](qsizetype end) {
        return end >= text.size() || (text.at(end) != u'-' && !isAsciiDigit(text.at(end)));
    };
    // Three digits, a hyphen and exactly four digits make 8 characters. This form is distinctive
    // enough to need no mark.
    if (head == 3 && p + 3 < text.size() && text.at(p + 3) == u'-' && digitsAt(text, p + 4) == 4 &&
        endsAt(p + 8)) {
        return FoundValue{text.sliced(p, 8).toString(), begin, p + 8};
    }
    // Seven digits in a row could be another number, so they count only with the mark or when the
    // caller does not ask for it. "1000001" comes back as "100-0001".
    if (head == 7 && endsAt(p + 7) && (marked || !markRequired)) {
        return FoundValue{text.sliced(p, 3).toString() + u'-' + text.sliced(p + 3, 4).toString(),
                          begin, p + 7};
    }
    return std::nullopt;
}

std::optional<FoundValue> findTelephone(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool opens = (c == u'0') ||
                           (c == u'(' && i + 1 < text.size() && text.at(i + 1) == u'0') ||
                           (c == u'+' && text.sliced(i).startsWith(u"+81"));
        // A start after a digit or hyphen is the inside of a longer number. This keeps the zeros
        // of "100-0001" from opening a telephone number.
        if (!opens || (i > 0 && (isAsciiDigit(text.at(i - 1)) || text.at(i - 1) == u'-'))) {
            continue;
        }
        qsizetype end = i;
        int digits = 0;
        // Reading stops after a 13th digit, which is enough to know that the run is too long.
        while (end < text.size() && digits <= 12) {
            const QChar d = text.at(end);
            if (isAsciiDigit(d)) {
                ++digits;
            } else if (d == u' ') {
                // One blank between two groups of digits.
                if (end + 1 >= text.size() || !isAsciiDigit(text.at(end + 1)) ||
                    !isAsciiDigit(text.at(end - 1))) {
                    break;
                }
            } else if (!QStringView(u"-()").contains(d)) {
                break;
            }
            ++end;
        }
        // Separators after the last digit, such as a trailing hyphen, are not part of the number.
        while (end > i && !isAsciiDigit(text.at(end - 1)) && text.at(end - 1) != u')') {
            --end;
        }
        // A closing bracket belongs to the number only when one opened inside it.
        const QStringView number = text.sliced(i, end - i);
        if (number.endsWith(u')') && number.count(u'(') < number.count(u')')) {
            // In "(代表03-1234-5678)" the bracket opened before the number, so the closing one is
            // left outside.
            --end;
        }
        const bool international = c == u'+';
        const bool fits =
            international ? (digits == 11 || digits == 12) : (digits == 10 || digits == 11);
        // 10 or 11 digits with their separators: 090-1234-5678, (03)1234-5678, 03 1234 5678.
        constexpr qsizetype kLongestNumber = 20;
        // The length limit turns down runs padded with many separators even when the digit count
        // is right.
        if (fits && end - i <= kLongestNumber &&
            (end >= text.size() || !isAsciiDigit(text.at(end)))) {
            return FoundValue{text.sliced(i, end - i).toString(), i, end};
        }
        // The search resumes behind a rejected run, so a piece of an overlong number is not tried
        // again as a number.
        i = end > i ? end - 1 : i;
    }
    return std::nullopt;
}

bool isTelephoneLine(QStringView text) {
    const std::optional<FoundValue> phone = findTelephone(text);
    if (!phone) {
        return false;
    }
    // What surrounds the number decides: for "TEL: 03-1234-5678 (自宅)" the bracket and the
    // punctuation fall away and "TEL" is left, which is in the list. "山田 03-1234-5678" leaves "山田"
    // and is refused.
    const QString rest =
        text.first(phone->begin).toString() + u' ' + text.sliced(phone->end).toString();
    QString words = outsideBrackets(rest);
    words.remove(u' ').remove(u'\u3000').remove(u':').remove(u'：').remove(u'/').remove(u'-');
    static const std::array<QStringView, 12> kTelephoneWords{u"",     u"TEL",  u"Tel",    u"tel",
                                                             u"電話", u"携帯", u"自宅",   u"日中",
                                                             u"代表", u"直通", u"連絡先", u"℡"};
    for (const QStringView word : kTelephoneWords) {
        if (words == word) {
            return true;
        }
    }
    return false;
}

qsizetype prefectureLength(QStringView text) {
    // Every prefecture ends in 都, 道, 府 or 県 as its third or fourth character.
    const auto endsPrefecture = [&](qsizetype at) {
        return at < text.size() && QStringView(u"都道府県").contains(text.at(at));
    };
    // A cheap test that spares most lines the table. It proves nothing alone: "大阪市都島区" has 都 in
    // fourth place, but no prefecture in the table starts it, so the result is still 0.
    if (!endsPrefecture(2) && !endsPrefecture(3)) {
        return 0;
    }
    for (const QStringView prefecture : PrefectureList) {
        if (text.startsWith(prefecture)) {
            return prefecture.size();
        }
    }
    return 0;
}

bool looksLikeAddress(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    if (t.size() < 4 || t.size() > 2 * kAddressLineWarnLength) {
        return false;
    }
    // Every address has a digit, a prefecture or a municipality word; most other lines have none.
    const bool marked = std::any_of(t.begin(), t.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || QStringView(u"都道府県市区郡町村").contains(c);
    });
    // These lines may well contain digits or 市, so they are ruled out before the place words are
    // looked at.
    if (!marked || isMailOrWeb(t) || endsWithHonorific(t) || looksLikeCompany(t)) {
        return false;
    }
    const qsizetype prefecture = prefectureLength(t);
    // A prefecture needs something after it to be an address. A bare one gives false here, and
    // callers check for it with prefectureLength.
    if (prefecture > 0 && t.size() > prefecture) {
        return true;
    }
    // A city, ward or county inside a run of kanji (関市, 横浜市中区; not 市川 太郎 or
    // 中村 市子), and after it a street number or a town (町, 村, 字, 丁目).
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        if (!QStringView(u"市区郡").contains(t.at(i)) || isBlank(t.at(i - 1)) ||
            isBlank(t.at(i + 1))) {
            continue;
        }
        // In "関市本町" the 市 at 1 is followed by "本町", whose 町 confirms the address. Without such a
        // sign the next 市, 区 or 郡 is tried.
        const QStringView rest = t.sliced(i + 1);
        if (streetNumberEnd(rest) >= 0 || containsAny(rest, {u"町", u"村", u"字", u"丁目"})) {
            return true;
        }
    }
    // A town with its street number (大字軽井沢1323番地, 本町1-2).
    const qsizetype street = streetNumberEnd(t);
    return street >= 0 && containsAny(t.first(street), {u"町", u"村", u"字"});
}

bool looksLikeBuilding(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    if (t.isEmpty() || t.size() > kAddressLineWarnLength || isMailOrWeb(t)) {
        return false;
    }
    // A line ending in 方 names the household someone lives with. It is accepted before the
    // honorific test, which might otherwise refuse it.
    if (t.endsWith(u"方")) {
        return true;
    }
    // Readings are removed first, so that an honorific in front of a bracketed reading is still
    // seen at the end.
    if (endsWithHonorific(withoutReadings(t))) {
        return false;
    }
    // Digits alone are enough, as in "A-101", unless they form a telephone number or postal code.
    // A street number passes too, so callers must look for a missing street before asking this.
    return hasBuildingWord(t) || (hasDigit(t) && !findTelephone(t) && !leadingPostalCode(t, false));
}

bool hasBuildingWord(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    // 荘 and 寮 end a building's name (桜荘); at the start they begin a family name (荘司).
    if (t.size() > 1 && containsAny(t.sliced(1), {u"荘", u"寮"})) {
        return true;
    }
    // Half-width spellings are listed beside the full-width ones because the text is compared
    // exactly as written.
    return containsAny(
        t, {u"ビル",     u"ﾋﾞﾙ",        u"マンション", u"ﾏﾝｼｮﾝ",      u"ハイツ",   u"ﾊｲﾂ",
            u"コーポ",   u"ｺｰﾎﾟ",       u"メゾン",     u"ﾒｿﾞﾝ",       u"アパート", u"レジデンス",
            u"タワー",   u"ハウス",     u"ヒルズ",     u"コート",     u"パレス",   u"プラザ",
            u"ガーデン", u"テラス",     u"ヴィラ",     u"シティ",     u"ハイム",   u"カーサ",
            u"フラット", u"キャッスル", u"ドミール",   u"ヴィレッジ", u"号室",     u"号館",
            u"階",       u"棟",         u"団地",       u"住宅",       u"社宅",     u"官舎",
            u"#",        u"＃"});
}

bool isKanaOnly(QStringView text) {
    int kana = 0;
    for (const QChar c : text) {
        if (isKana(c)) {
            ++kana;
        } else if (!isBlank(c) && !isOpeningBracket(c) && !isClosingBracket(c) && c != u'・' &&
                   c != u'･') {
            return false;
        }
    }
    // Two kana are required, so blank text, brackets alone or a single character are not a
    // reading.
    return kana >= 2;
}

bool isProse(QStringView text) {
    QStringView t = trimmedBlanks(text);
    // Trailing brackets, full stops and notes are removed so that the ending of the sentence can
    // be compared: "…です♪)" is tested as "…です".
    while (!t.isEmpty() && (isClosingBracket(t.back()) || t.back() == u'.' || t.back() == u'♪')) {
        t.chop(1);
    }
    if (t.isEmpty()) {
        return false;
    }
    if (containsAny(t, {u"。",     u"！",           u"？",         u"!",
                        u"?",      u"ありがとう",   u"お願い",     u"申し上げ",
                        u"いただ", u"致します",     u"いたします", u"ございます",
                        u"ご確認", u"お問い合わせ", u"お問合せ",   u"下記",
                        u"以下の", u"について",     u"ください",   u"下さい"})) {
        return true;
    }
    // These words count only at the end of the line, whereas those above mark a sentence wherever
    // they occur.
    return endsWithAny(t, {u"ます", u"ました", u"ません", u"です", u"でした", u"以上", u"敬具"});
}

bool saysSameAsOrderer(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    // The length limit and the ban on digits keep long sentences and addresses that merely contain
    // 同じ from counting as the note.
    return t.size() <= 30 && !hasDigit(t) && containsAny(t, {u"同上", u"同じ", u"同一"});
}

bool looksLikeCompany(QStringView text) {
    // The words are searched anywhere in the text, because the legal form may stand before or
    // after the name: "(株)サンプル" and "サンプル(株)" both match.
    return containsAny(
        text,
        {u"株式会社", u"有限会社", u"合同会社", u"合資会社", u"合名会社", u"(株)",
         u"（株）",   u"㈱",       u"(有)",     u"（有）",   u"㈲",       u"社団法人",
         u"財団法人", u"医療法人", u"学校法人", u"宗教法人", u"NPO法人",  u"特定非営利活動法人",
         u"事務所",   u"商店",     u"商会",     u"工房",     u"協会",     u"組合",
         u"Inc.",     u"Co.,",     u"Ltd",      u"LLC",      u"御中"});
}

bool looksLikeDepartment(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    // 号室 is excluded by name because it ends in 室, yet means a room in a building.
    return t.size() <= 20 && !hasDigit(t) && !t.endsWith(u"号室") &&
           endsWithAny(t, {u"部", u"課", u"係", u"室", u"営業所", u"支店", u"支社", u"本社",
                           u"センター", u"グループ", u"チーム", u"研究所", u"工場", u"事業所"});
}

bool isMailOrWeb(QStringView text) {
    return containsAny(text, {u"@", u"＠", u"://", u"www."});
}

bool isCountry(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    // The whole line must match; a place such as "日本橋" is not the country.
    return t == u"日本" || t == u"日本国" || t.compare(u"Japan", Qt::CaseInsensitive) == 0;
}

// Drops bracketed parts that are pure kana and keeps other brackets: "山田(やまだ)太郎" becomes "山田太郎",
// while "(株)" stays.
QString withoutReadings(QStringView name) {
    QString kept;
    qsizetype i = 0;
    while (i < name.size()) {
        if (isOpeningBracket(name.at(i))) {
            qsizetype close = i + 1;
            while (close < name.size() && !isClosingBracket(name.at(close))) {
                ++close;
            }
            // A bracket that never closes is kept as ordinary text, so nothing after it is lost.
            if (close < name.size() && isKanaOnly(name.sliced(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        kept.append(name.at(i));
        ++i;
    }
    // The copy is made before kept goes out of scope; the trimmed view alone would point into
    // freed text.
    return trimmedBlanks(kept).toString();
}

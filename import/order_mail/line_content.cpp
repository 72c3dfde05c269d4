#include "import/order_mail/line_content.h"
#include "import/order_mail/telephone_text.h"
#include "import/order_mail/word_set.h"

#include <algorithm>
#include <span>

#include "import/address_split.h"
#include "import/name_address.h"
#include "text/honorific.h"
#include "text/text_trim.h"

namespace {

// QChar::isDigit would also accept full-width digits, which would then end up in the postal codes
// and telephone numbers returned.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool containsAny(QStringView text, std::span<const QStringView> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](QStringView word) { return text.contains(word); });
}

bool startsWithAny(QStringView text, std::span<const QStringView> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](QStringView word) { return text.startsWith(word); });
}

bool endsWithAny(QStringView text, std::span<const QStringView> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](QStringView word) { return text.endsWith(word); });
}

// The characters and words below are constants, so that their lengths are counted when
// compiling: a QStringView made from a literal where it is used counts its length on every
// call, and these tests run on every character of every line.
constexpr QStringView kOpeningBrackets = u"(（[［【〔<＜《≪〈「『｛{";
constexpr QStringView kClosingBrackets = u")）]］】〕>＞》≫〉」』｝}";
constexpr QStringView kPrefectureEnds = u"都道府県";
constexpr QStringView kAddressMarks = u"都道府県市区郡町村";
constexpr QStringView kCityWards = u"市区郡";
constexpr QStringView kTimesMarks = u"×✕＊xX";
constexpr QStringView kCountsEndingTheirWord = u"g本枚";
constexpr QStringView kOriginWords[] = {u"産",   u"名産", u"特産", u"限定",
                                        u"直送", u"発",   u"の",   u"より"};
constexpr QStringView kTownWords[] = {u"町", u"村", u"字"};
constexpr QStringView kTownOrChomeWords[] = {u"町", u"村", u"字", u"丁目"};
constexpr QStringView kLodgingEnds[] = {u"荘", u"寮"};
constexpr QStringView kProseEnds[] = {u"ます",   u"ました", u"ません", u"です",
                                      u"でした", u"以上",   u"敬具"};
constexpr QStringView kSameWords[] = {u"同上", u"同じ", u"同一"};
constexpr QStringView kDepartmentEnds[] = {u"部",     u"課",     u"係",   u"室",       u"営業所",
                                           u"支店",   u"支社",   u"本社", u"センター", u"グループ",
                                           u"チーム", u"研究所", u"工場", u"事業所"};
constexpr QStringView kMailOrWebMarks[] = {u"@", u"＠", u"://", u"www."};

qsizetype digitsAt(QStringView text, qsizetype at) {
    // A start at the end of the text gives 0, so callers may ask about the position just after a
    // hyphen.
    qsizetype end = at;
    while (end < text.size() && isAsciiDigit(text.at(end))) {
        ++end;
    }
    return end - at;
}

bool isKana(QChar c) {
    // Covers hiragana, katakana and half-width katakana with their repeat and long-vowel marks.
    // The middle dots are not included; isKanaOnly admits them separately without counting them.
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E ||
           (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || u == 0x30FD || u == 0x30FE ||
           (u >= 0xFF66 && u <= 0xFF9F);
}

const WordSet& wordsBuilding() {
    static const WordSet words{
        u"ビル",   u"ﾋﾞﾙ",    u"マンション", u"ﾏﾝｼｮﾝ",    u"ハイツ",     u"ﾊｲﾂ",      u"コーポ",
        u"ｺｰﾎﾟ",   u"メゾン", u"ﾒｿﾞﾝ",       u"アパート", u"レジデンス", u"タワー",   u"ハウス",
        u"ヒルズ", u"コート", u"パレス",     u"プラザ",   u"ガーデン",   u"テラス",   u"ヴィラ",
        u"シティ", u"ハイム", u"カーサ",     u"フラット", u"キャッスル", u"ドミール", u"ヴィレッジ",
        u"号室",   u"号館",   u"階",         u"棟",       u"団地",       u"住宅",     u"社宅",
        u"官舎",   u"#",      u"＃"};
    return words;
}

const WordSet& wordsProse() {
    static const WordSet words{u"。",     u"！",           u"？",         u"!",
                               u"?",      u"ありがとう",   u"お願い",     u"申し上げ",
                               u"いただ", u"致します",     u"いたします", u"ございます",
                               u"ご確認", u"お問い合わせ", u"お問合せ",   u"下記",
                               u"以下の", u"について",     u"ください",   u"下さい"};
    return words;
}

const WordSet& wordsCompany() {
    static const WordSet words{
        u"株式会社", u"有限会社", u"合同会社", u"合資会社", u"合名会社", u"(株)",
        u"（株）",   u"㈱",       u"(有)",     u"（有）",   u"㈲",       u"社団法人",
        u"財団法人", u"医療法人", u"学校法人", u"宗教法人", u"NPO法人",  u"特定非営利活動法人",
        u"事務所",   u"商店",     u"商会",     u"工房",     u"協会",     u"組合",
        u"Inc.",     u"Co.,",     u"Ltd",      u"LLC",      u"御中",     u"法人"};
    return words;
}

const WordSet& wordsOtherPart() {
    static const WordSet words{u"商品",     u"注文内容",   u"注文明細", u"明細",       u"支払",
                               u"決済",     u"配送方法",   u"配送情報", u"お届け日",   u"希望日",
                               u"時間帯",   u"備考",       u"連絡事項", u"問い合わせ", u"問合せ",
                               u"ショップ", u"店舗",       u"販売",     u"合計",       u"金額",
                               u"ポイント", u"クーポン",   u"ご案内",   u"お知らせ",   u"注意",
                               u"特記事項", u"メッセージ", u"のし",     u"ラッピング", u"領収",
                               u"数量",     u"希望"};
    return words;
}

const WordSet& wordsInstitution() {
    static const WordSet words{u"病院",   u"医院",     u"クリニック", u"保育園",
                               u"幼稚園", u"こども園", u"学校",       u"大学",
                               u"役場",   u"役所",     u"老人ホーム", u"施設"};
    return words;
}

const WordSet& wordsItemWords() {
    static const WordSet words{u"数量", u"単価", u"税込", u"税抜", u"小計",
                               u"合計", u"送料", u"¥",    u"￥"};
    return words;
}

// The units and packs after an item's number: 1,200円, 3個, 2パック.
const WordSet& wordsItemUnits() {
    static const WordSet words{u"円",     u"個",     u"袋", u"点", u"箱",   u"缶",  u"瓶",
                               u"パック", u"セット", u"kg", u"ml", u"本入", u"枚入"};
    return words;
}

const WordSet& wordsCollection() {
    static const WordSet words{u"局留",       u"局止",       u"私書箱", u"営業所留", u"営業所止",
                               u"センター留", u"センター止", u"支店留", u"支店止",   u"留置"};
    return words;
}

}  // namespace

bool isKanaOrKanji(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x30FA) || (u >= 0x30FD && u <= 0x9FFF);  // not ・ and ー
}

// Kana and kanji, the bulk of every line, are looked for in no table.
bool isOpeningBracket(QChar c) {
    return !isKanaOrKanji(c) && kOpeningBrackets.contains(c);
}

bool isClosingBracket(QChar c) {
    return !isKanaOrKanji(c) && kClosingBrackets.contains(c);
}

bool hasDigit(QStringView text) {
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            return true;
        }
    }
    return false;
}

std::optional<FoundValue> leadingPostalCode(QStringView text, bool markRequired) {
    qsizetype p = 0;
    while (p < text.size() && isBlankOrTab(text.at(p))) {
        ++p;
    }
    const qsizetype begin = p;
    bool marked = false;
    if (p < text.size() && (text.at(p) == u'〒' || text.at(p) == u'\u3036')) {
        marked = true;
        ++p;
        while (p < text.size() && isBlankOrTab(text.at(p))) {
            ++p;
        }
    }
    const qsizetype head = digitsAt(text, p);
    // The code ends where the digits do: 090-1234-5678 holds no postal code.
    const auto endsAt = [&](qsizetype end) {
        return end >= text.size() || (text.at(end) != u'-' && !isAsciiDigit(text.at(end)));
    };
    if (head == 3 && p + 3 < text.size() && text.at(p + 3) == u'-' && digitsAt(text, p + 4) == 4 &&
        endsAt(p + 8)) {
        return FoundValue{text.sliced(p, 8).toString(), begin, p + 8};
    }
    if (head == 7 && endsAt(p + 7) && (marked || !markRequired)) {
        return FoundValue{text.sliced(p, 3).toString() + u'-' + text.sliced(p + 3, 4).toString(),
                          begin, p + 7};
    }
    return std::nullopt;
}

qsizetype prefectureLength(QStringView text) {
    // Every prefecture ends in 都, 道, 府 or 県 as its third or fourth character.
    const auto endsPrefecture = [&](qsizetype at) {
        return at < text.size() && kPrefectureEnds.contains(text.at(at));
    };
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

namespace {

bool hasAddressShape(QStringView t) {
    if (t.size() < 4 || t.size() > 2 * kAddressLineWarnLength) {
        return false;
    }
    // Every address has a digit, a prefecture or a municipality word; most other lines have none.
    const bool marked = std::any_of(t.begin(), t.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || kAddressMarks.contains(c);
    });
    if (!marked || isMailOrWeb(t) || endsWithHonorific(t) || looksLikeCompany(t)) {
        return false;
    }
    // A prefecture begins an address, and a product's origin: 北海道産 小豆, 静岡県限定.
    const qsizetype prefecture = prefectureLength(t);
    if (prefecture > 0 && t.size() > prefecture) {
        return !startsWithAny(trimMailBlanks(t.sliced(prefecture)), kOriginWords);
    }
    // A city, ward or county inside a run of kanji (関市, 横浜市中区; not 市川 太郎 or
    // 中村 市子), and after it a street number or a town (町, 村, 字, 丁目).
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        if (!kCityWards.contains(t.at(i)) || isBlankOrTab(t.at(i - 1)) ||
            isBlankOrTab(t.at(i + 1))) {
            continue;
        }
        const QStringView rest = t.sliced(i + 1);
        if (streetNumberEnd(rest) >= 0 || containsAny(rest, kTownOrChomeWords)) {
            return true;
        }
    }
    // A town with its street number (大字軽井沢1323番地, 本町1-2).
    const qsizetype street = streetNumberEnd(t);
    return street >= 0 && containsAny(t.first(street), kTownWords);
}

}  // namespace

bool looksLikeAddress(QStringView text) {
    const QStringView t = trimMailBlanks(text);
    return hasAddressShape(t) && !isItemLine(t);
}

bool looksLikeBuilding(QStringView text) {
    const QStringView t = trimMailBlanks(text);
    if (t.isEmpty() || t.size() > kAddressLineWarnLength || isMailOrWeb(t)) {
        return false;
    }
    if (t.endsWith(u"方")) {
        return true;
    }
    if (endsWithHonorific(withoutReadings(t))) {
        return false;
    }
    return hasBuildingWord(t) || (hasDigit(t) && !findTelephone(t) && !leadingPostalCode(t, false));
}

bool hasBuildingWord(QStringView text) {
    const QStringView t = trimMailBlanks(text);
    // 荘 and 寮 end a building's name (桜荘); at the start they begin a family name (荘司).
    if (t.size() > 1 && containsAny(t.sliced(1), kLodgingEnds)) {
        return true;
    }
    return wordsBuilding().foundIn(t);
}

bool isKanaOnly(QStringView text) {
    int kana = 0;
    for (const QChar c : text) {
        if (isKana(c)) {
            ++kana;
        } else if (!isBlankOrTab(c) && !isOpeningBracket(c) && !isClosingBracket(c) && c != u'・' &&
                   c != u'･') {
            return false;
        }
    }
    return kana >= 2;
}

bool isProse(QStringView text) {
    QStringView t = trimMailBlanks(text);
    while (!t.isEmpty() && (isClosingBracket(t.back()) || t.back() == u'.' || t.back() == u'♪')) {
        t.chop(1);
    }
    if (t.isEmpty()) {
        return false;
    }
    if (wordsProse().foundIn(t)) {
        return true;
    }
    return endsWithAny(t, kProseEnds);
}

bool saysSameAsOrderer(QStringView text) {
    const QStringView t = trimMailBlanks(text);
    return t.size() <= 30 && !hasDigit(t) && containsAny(t, kSameWords);
}

bool looksLikeCompany(QStringView text) {
    return wordsCompany().foundIn(text);
}

bool namesAnotherPart(QStringView text) {
    return wordsOtherPart().foundIn(text);
}

bool looksLikeInstitution(QStringView text) {
    return wordsInstitution().foundIn(text);
}

// What follows a number on an item's line: its price, its quantity or its pack.
bool isItemLine(QStringView text) {
    if (wordsItemWords().foundIn(text)) {
        return true;
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text.at(i - 1);
        if (!isAsciiDigit(before)) {
            if (isAsciiDigit(text.at(i)) && kTimesMarks.contains(before) &&
                (i < 2 || isBlankOrTab(text.at(i - 2)) || !text.at(i - 2).isLetter())) {
                return true;
            }
            continue;
        }
        const QStringView rest = text.sliced(i);
        if (wordsItemUnits().foundAtStartOf(rest)) {
            return true;
        }
        // 500g, 1本 and 2枚 end their word; 1本木 and 3枚目 are places.
        if (kCountsEndingTheirWord.contains(rest.front()) &&
            (rest.size() == 1 || isBlankOrTab(rest.at(1)) || !rest.at(1).isLetter())) {
            return true;
        }
    }
    return false;
}

bool holdsForCollection(QStringView text) {
    return wordsCollection().foundIn(text);
}

bool looksLikeDepartment(QStringView text) {
    const QStringView t = trimMailBlanks(text);
    return t.size() <= 20 && !hasDigit(t) && !t.endsWith(u"号室") &&
           endsWithAny(t, kDepartmentEnds);
}

bool isMailOrWeb(QStringView text) {
    return containsAny(text, kMailOrWebMarks);
}

bool isCountry(QStringView text) {
    const QStringView t = trimMailBlanks(text);
    return t == u"日本" || t == u"日本国" || t.compare(u"Japan", Qt::CaseInsensitive) == 0;
}

QString withoutReadings(QStringView name) {
    QString kept;
    qsizetype i = 0;
    while (i < name.size()) {
        if (isOpeningBracket(name.at(i))) {
            qsizetype close = i + 1;
            while (close < name.size() && !isClosingBracket(name.at(close))) {
                ++close;
            }
            if (close < name.size() && isKanaOnly(name.sliced(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        kept.append(name.at(i));
        ++i;
    }
    return trimmedMailBlanks(kept);
}

// The addressees of the corpus and how their values are written; the layouts are in
// order_corpus_layouts.cpp.
#include "tests/corpus/order_corpus.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// A name and its katakana reading, as views of string literals, which live as long as the program;
// person() copies them into strings.
struct NameWithReading {
    QStringView name;
    QStringView kana;
};

// Common family and given names; a few hold 市, 町 or 荘, which are also address words.
constexpr std::array<NameWithReading, 56> kFamilyNames{{
    {u"佐藤", u"サトウ"},     {u"鈴木", u"スズキ"},     {u"高橋", u"タカハシ"},
    {u"田中", u"タナカ"},     {u"伊藤", u"イトウ"},     {u"渡辺", u"ワタナベ"},
    {u"山本", u"ヤマモト"},   {u"中村", u"ナカムラ"},   {u"小林", u"コバヤシ"},
    {u"加藤", u"カトウ"},     {u"吉田", u"ヨシダ"},     {u"山田", u"ヤマダ"},
    {u"佐々木", u"ササキ"},   {u"山口", u"ヤマグチ"},   {u"松本", u"マツモト"},
    {u"井上", u"イノウエ"},   {u"木村", u"キムラ"},     {u"林", u"ハヤシ"},
    {u"斎藤", u"サイトウ"},   {u"清水", u"シミズ"},     {u"山崎", u"ヤマザキ"},
    {u"森", u"モリ"},         {u"池田", u"イケダ"},     {u"橋本", u"ハシモト"},
    {u"阿部", u"アベ"},       {u"石川", u"イシカワ"},   {u"山下", u"ヤマシタ"},
    {u"中島", u"ナカジマ"},   {u"石井", u"イシイ"},     {u"小川", u"オガワ"},
    {u"前田", u"マエダ"},     {u"岡田", u"オカダ"},     {u"長谷川", u"ハセガワ"},
    {u"藤田", u"フジタ"},     {u"後藤", u"ゴトウ"},     {u"近藤", u"コンドウ"},
    {u"村上", u"ムラカミ"},   {u"遠藤", u"エンドウ"},   {u"青木", u"アオキ"},
    {u"坂本", u"サカモト"},   {u"福田", u"フクダ"},     {u"太田", u"オオタ"},
    {u"西村", u"ニシムラ"},   {u"藤井", u"フジイ"},     {u"金子", u"カネコ"},
    {u"岡本", u"オカモト"},   {u"藤原", u"フジワラ"},   {u"中野", u"ナカノ"},
    {u"三浦", u"ミウラ"},     {u"原田", u"ハラダ"},     {u"市川", u"イチカワ"},
    {u"荘司", u"ショウジ"},   {u"町田", u"マチダ"},     {u"村井", u"ムライ"},
    {u"大久保", u"オオクボ"}, {u"五十嵐", u"イガラシ"},
}};

// The size is written out by hand: an entry too many does not compile, but one too few leaves an
// empty name at the end that person() could draw. Change the number together with the list.
// Readings need not be unique: 優子 and 裕子 are both ユウコ.
constexpr std::array<NameWithReading, 40> kGivenNames{{
    {u"太郎", u"タロウ"},   {u"花子", u"ハナコ"},   {u"健太", u"ケンタ"},   {u"翔太", u"ショウタ"},
    {u"大輔", u"ダイスケ"}, {u"美咲", u"ミサキ"},   {u"陽菜", u"ヒナ"},     {u"結衣", u"ユイ"},
    {u"蓮", u"レン"},       {u"大翔", u"ヒロト"},   {u"優子", u"ユウコ"},   {u"直樹", u"ナオキ"},
    {u"恵美", u"エミ"},     {u"隆", u"タカシ"},     {u"誠", u"マコト"},     {u"由美子", u"ユミコ"},
    {u"和也", u"カズヤ"},   {u"真由美", u"マユミ"}, {u"浩二", u"コウジ"},   {u"智子", u"トモコ"},
    {u"拓也", u"タクヤ"},   {u"裕子", u"ユウコ"},   {u"一郎", u"イチロウ"}, {u"さくら", u"サクラ"},
    {u"ひかり", u"ヒカリ"}, {u"亮", u"リョウ"},     {u"愛", u"アイ"},       {u"舞", u"マイ"},
    {u"翼", u"ツバサ"},     {u"修", u"オサム"},     {u"健一", u"ケンイチ"}, {u"明美", u"アケミ"},
    {u"市子", u"イチコ"},   {u"町子", u"マチコ"},   {u"博", u"ヒロシ"},     {u"洋子", u"ヨウコ"},
    {u"悠真", u"ユウマ"},   {u"陽向", u"ヒナタ"},   {u"紬", u"ツムギ"},     {u"湊", u"ミナト"},
}};

constexpr std::array<QStringView, 18> kKatakanaWords{
    u"サンプル",     u"グリーン",   u"サクラ", u"ロイヤル",   u"エクセル", u"シャトー",
    u"リバーサイド", u"フォレスト", u"サニー", u"ルミエール", u"アーバン", u"セントラル",
    u"クレスト",     u"ステラ",     u"パール", u"オーシャン", u"ブライト", u"ハーモニー"};

constexpr std::array<QStringView, 13> kBuildingWords{
    u"ハイツ", u"マンション", u"コーポ", u"ビル",   u"レジデンス", u"アパート", u"ハウス",
    u"タワー", u"ヒルズ",     u"コート", u"パレス", u"テラス",     u"ガーデン"};

constexpr std::array<QStringView, 8> kKanjiWords{u"青葉", u"若葉", u"白樺", u"松風",
                                                 u"桜",   u"朝日", u"富士", u"旭"};

// Shifts ASCII digits, letters and the hyphen by 0xFEE0 to their full-width forms, so 1 (U+0031)
// becomes １ (U+FF11). Kanji, kana, blanks and brackets pass unchanged.
QString fullWidth(QStringView text) {
    QString wide;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ascii = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
                           (u >= u'a' && u <= u'z') || u == u'-';
        wide.append(ascii ? QChar(char16_t(u + 0xFEE0)) : c);
    }
    return wide;
}

// The reverse of fullWidth for the same ranges. A long vowel mark ー is not turned back into a
// hyphen, because it is also an ordinary katakana character.
QString halfWidth(QStringView text) {
    QString half;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= u'０' && u <= u'９') || (u >= u'Ａ' && u <= u'Ｚ') ||
                          (u >= u'ａ' && u <= u'ｚ') || u == u'－';
        half.append(wide ? QChar(char16_t(u - 0xFEE0)) : c);
    }
    return half;
}

bool endsWithDigit(QStringView text) {
    // The empty test must come first, as back() needs at least one character.
    return !text.isEmpty() && ((text.back() >= u'0' && text.back() <= u'9') ||
                               (text.back() >= u'０' && text.back() <= u'９'));
}

bool hasDigit(QStringView text) {
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９')) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Keeps a reference to the list, not a copy, so the list must outlive the corpus. It must hold at
// least one town that person() can accept, or the search there does not end. Texts depend on the
// seed and on the order of draws: one more draw anywhere changes what follows.
OrderCorpus::OrderCorpus(const QList<PostalTown>& towns, quint32 seed)
    : towns_(towns), random_(seed) {}

int OrderCorpus::below(int n) {
    // Gives 0 to n - 1. For n of 1 or less the answer is 0 and no random number is used up.
    return n <= 1 ? 0 : int(random_() % quint32(n));
}

bool OrderCorpus::chance(int percent) {
    // The draw is 0 to 99, so chance(25) is true for 0 to 24; 0 is never true and 100 is always
    // true.
    return below(100) < percent;
}

QString OrderCorpus::pick(std::initializer_list<QStringView> choices) {
    // A choice listed several times is drawn that much more often, which is how callers set
    // weights. The list must not be empty.
    return (choices.begin() + below(int(choices.size())))->toString();
}

// Draws all its numbers before choosing the form, so a call uses the same count of draws whatever
// form comes out. With a = 1, b = 2 and c = 3 the forms give 1-2, 1丁目2-3, 1丁目2番3号 or 1-2-3; those
// using n are numbers without a 丁目.
QString OrderCorpus::street() {
    const int a = 1 + below(9);
    const int b = 1 + below(30);
    const int c = 1 + below(20);
    const int n = 1 + below(2999);
    switch (below(9)) {
        case 0:
            return u"%1-%2"_s.arg(a).arg(b);
        case 1:
            return u"%1丁目%2-%3"_s.arg(a).arg(b).arg(c);
        case 2:
            return u"%1丁目%2番%3号"_s.arg(a).arg(b).arg(c);
        case 3:
            return QString::number(n);
        case 4:
            return u"%1番地"_s.arg(n);
        case 5:
            return u"%1-%2"_s.arg(n).arg(c);
        case 6:
            return u"%1番地%2"_s.arg(n).arg(c);
        default:
            return u"%1-%2-%3"_s.arg(a).arg(b).arg(c);
    }
}

QString OrderCorpus::building() {
    const QString katakana = kKatakanaWords.at(below(int(kKatakanaWords.size()))).toString();
    const QString word = kBuildingWords.at(below(int(kBuildingWords.size()))).toString();
    const QString kanji = kKanjiWords.at(below(int(kKanjiWords.size()))).toString();
    // A floor from 1 to 9 followed by a two-digit door from 01 to 12: floor 3 and door 4 give 304.
    // The range is 101 to 912.
    const QString room = QString::number((1 + below(9)) * 100 + 1 + below(12));
    const QString floor = QString::number(2 + below(20));
    switch (below(11)) {
        case 0:
            return katakana + word + room;
        case 1:
            return katakana + word + u' ' + room;
        case 2:
            return katakana + word + floor + u'F';
        case 3:
            return u"第%1ビル%2階"_s.arg(1 + below(5)).arg(floor);
        case 4:
            return kanji + u"荘"_s + room;
        case 5:
            return u"メゾン"_s + kanji + u' ' + room;
        case 6:
            return kanji + u"マンション"_s + room + u"号室"_s;
        case 7:
            return pick({u"ABC", u"NK", u"KSP", u"MT"}) + u"ビル "_s + floor + u'F';
        case 8:
            // A building without any number, so nothing but the words marks it as a building.
            return katakana + word;
        case 9:
            return katakana + word + u"第"_s + QString::number(1 + below(3)) + u' ' + room +
                   u"号室"_s;
        default:
            return katakana + word + u' ' + QString::number(1 + below(9)) + u"階"_s;
    }
}

// Makes three groups joined by hyphens, which truthTel relies on when it splits them again. The
// landline forms have ten digits in total (2+4+4, 3+3+4, 4+2+4) and the mobile form eleven; half
// of the draws are mobile.
QString OrderCorpus::telephone() {
    const auto digitsOf = [this](int count) {
        QString digits;
        for (int i = 0; i < count; ++i) {
            // Digits are drawn one at a time so that a group can start with 0 and still keep its
            // length.
            digits.append(QChar(char16_t(u'0' + below(10))));
        }
        return digits;
    };
    switch (below(6)) {
        case 0:
            return pick({u"03", u"06"}) + u'-' + digitsOf(4) + u'-' + digitsOf(4);
        case 1:
            return pick({u"045", u"052", u"092", u"011", u"075"}) + u'-' + digitsOf(3) + u'-' +
                   digitsOf(4);
        case 2:
            return pick({u"0422", u"0466", u"0287", u"0995"}) + u'-' + digitsOf(2) + u'-' +
                   digitsOf(4);
        default:
            return pick({u"090", u"080", u"070"}) + u'-' + digitsOf(4) + u'-' + digitsOf(4);
    }
}

// Draws a town and everything else about an addressee, and starts over with a new town when
// hasTruth finds no clear answer for the result.
OrderCorpus::Person OrderCorpus::person() {
    for (;;) {
        const PostalTown& town = towns_.at(below(int(towns_.size())));
        // A town ending in a number would run into the street number.
        if (endsWithDigit(town.town)) {
            continue;
        }
        Person p;
        // The code in the town list has no hyphen: 1000001 becomes 100-0001. It needs at least
        // three characters.
        p.zip = town.code.first(3) + u'-' + town.code.sliced(3);
        p.prefecture = town.prefecture;
        p.city = town.city;
        // The text shows the town as the data writes it, while the expected fields use half-width
        // digits, so both forms are kept.
        p.townAsWritten = town.town;
        p.town = halfWidth(town.town);
        p.street = street();
        p.building = chance(55) ? building() : QString();
        const NameWithReading& family = kFamilyNames.at(below(int(kFamilyNames.size())));
        const NameWithReading& given = kGivenNames.at(below(int(kGivenNames.size())));
        p.family = family.name.toString();
        p.familyKana = family.kana.toString();
        p.given = given.name.toString();
        p.givenKana = given.kana.toString();
        p.tel = telephone();
        p.mail = pick({u"user", u"taro", u"info", u"k.sato", u"hana_", u"order"}) +
                 QString::number(below(1000)) + u'@' +
                 pick({u"example.com", u"example.jp", u"mail.example.co.jp", u"example.ne.jp"});
        if (hasTruth(p)) {
            return p;
        }
    }
}

OrderCorpus::Style OrderCorpus::style() {
    Style s;
    s.wide = chance(25);
    // Drawn only for full-width texts, so about 7.5 % of all styles have it.
    s.longVowel = s.wide && chance(30);
    s.nameBlank = pick({u" ", u" ", u" ", u"　", u"　", u""});
    // Each choice brings its own blank, if it has one; callers append it directly to the name.
    s.honorific = pick({u"", u" 様", u" 様", u"様", u"　様", u" さま", u"さま", u" 殿"});
    s.blankLines = chance(30);
    s.prefectureBlank = chance(5);
    s.buildingBlank = pick({u" ", u" ", u"　"});
    return s;
}

// Widens a value as the style asks. Buildings go through here whole, so their room number and
// Latin letters change too, while a blank before the room stays half-width.
QString OrderCorpus::digits(const Style& s, const QString& text) const {
    if (!s.wide) {
        return text;
    }
    QString wide = fullWidth(text);
    if (s.longVowel) {
        wide.replace(u'－', u'ー');
    }
    return wide;
}

QString OrderCorpus::zipText(const Style& s, const Person& p, bool mark, bool hyphen) const {
    // The hyphen is taken out before widening, since remove looks for the ASCII one. It works on a
    // copy because remove changes the string in place.
    const QString code = hyphen ? p.zip : QString(p.zip).remove(u'-');
    return (mark ? u"〒"_s : QString()) + digits(s, code);
}

// Telephone formats: 0 with hyphens, 1 digits only, 2 (03)1234-5678, 3 03(1234)5678,
// 4 blanks between the groups. Full-width texts use the first two.
QString OrderCorpus::truthTel(const Style& s, const Person& p, int format) const {
    const QStringList groups = p.tel.split(u'-');
    // Full-width texts fold the format to 0 or 1: formats 2 and 4 become hyphens, 3 becomes digits
    // only. Text and expected field both come through here, so they agree on the punctuation.
    switch (s.wide ? format % 2 : format) {
        case 1:
            return groups.join(QString());
        case 2:
            return u'(' + groups.at(0) + u')' + groups.at(1) + u'-' + groups.at(2);
        case 3:
            return groups.at(0) + u'(' + groups.at(1) + u')' + groups.at(2);
        case 4:
            return groups.join(u' ');
        default:
            return p.tel;
    }
}

// The expected telephone in the style's width; the fields keep the half-width form from truthTel.
QString OrderCorpus::telText(const Style& s, const Person& p, int format) const {
    return digits(s, truthTel(s, p, format));
}

// Leaves out the building. Pass false for withPrefecture when the prefecture stands in a caption
// or column of its own, or it would appear twice.
QString OrderCorpus::addressText(const Style& s, const Person& p, bool withPrefecture) const {
    QString address;
    if (withPrefecture) {
        address = p.prefecture + (s.prefectureBlank ? u" "_s : QString());
    }
    return address + p.city + p.townAsWritten + digits(s, p.street);
}

QString OrderCorpus::buildingText(const Style& s, const Person& p) const {
    return digits(s, p.building);
}

QString OrderCorpus::nameText(const Style& s, const Person& p) const {
    return p.family + s.nameBlank + p.given + s.honorific;
}

QString OrderCorpus::readingText(const Person& p) const {
    return p.familyKana + u' ' + p.givenKana;
}

// For Apart the building is not in the result, and the caller has to write it on its own line. An
// empty building adds no blank either.
QString OrderCorpus::addressWithBuilding(const Style& s, const Person& p, BuildingAt at) const {
    const QString address = addressText(s, p, true);
    if (p.building.isEmpty() || at == BuildingAt::Apart) {
        return address;
    }
    return address + (at == BuildingAt::AfterBlank ? s.buildingBlank : QString()) +
           buildingText(s, p);
}

namespace {

// The expected address lines; known is false when no single answer can be expected.
struct TruthAddress {
    QString line1;
    QString line2;
    bool known = true;
};

// The two address fields: an address with its building on one line stays whole while it fits;
// a longer one splits after the street number, or before it when the rest is too long.
TruthAddress truthAddress(const OrderCorpus::Person& p, OrderCorpus::BuildingAt at,
                          const QString& buildingBlank) {
    using At = OrderCorpus::BuildingAt;
    // Built from the half-width town and without the blank that a style may put after the
    // prefecture, so the fields do not depend on either.
    const QString head = p.prefecture + p.city + p.town;
    const QString address = head + p.street;
    const QString between =
        at == At::AfterBlank ? buildingBlank : (at == At::Glued ? QString() : u" "_s);
    const QString whole = p.building.isEmpty() ? address : address + between + p.building;
    // Lengths are counted in QString characters. An address of 25, a blank and a building of 12
    // make 38 and stay whole; with a building of 18 they make 44 and split into 25 and 18.
    if (at != At::Apart && whole.size() <= 40) {
        return {whole, {}};
    }
    if (address.size() <= 40) {
        return {address, p.building, p.building.size() <= 40};
    }
    // Reached when prefecture, city, town and street alone pass 40: the street number moves to the
    // second line, with the building behind it.
    const QString tail = p.building.isEmpty() ? p.street : p.street + between + p.building;
    // The street number inside a long town name would be a second candidate: leave those out.
    return {head, tail, head.size() <= 40 && tail.size() <= 40 && !hasDigit(p.town)};
}

}  // namespace

// A person is drawn independently of the style and the building's place, so every placement must
// have an answer, with a half-width and with a full-width blank.
bool OrderCorpus::hasTruth(const Person& p) const {
    for (const BuildingAt at : {BuildingAt::Apart, BuildingAt::AfterBlank, BuildingAt::Glued}) {
        if (!truthAddress(p, at, u" "_s).known || !truthAddress(p, at, u"　"_s).known) {
            return false;
        }
    }
    return true;
}

// The written argument must describe the text actually produced: its building place decides how
// the address splits, and its telephone format how the number is punctuated. The postal code has
// its hyphen even where the text left it out.
Destination OrderCorpus::truth(const Person& p, const Style& s, const Written& written) const {
    const TruthAddress address = truthAddress(p, written.at, s.buildingBlank);
    Destination fields;
    fields.zip = p.zip;
    fields.add1 = address.line1;
    fields.add2 = address.line2;
    // Keeps the blank exactly as written, be it half-width, full-width or none, and drops the
    // honorific.
    fields.name = p.family + s.nameBlank + p.given;
    fields.tel = written.telFormat < 0 ? QString() : truthTel(s, p, written.telFormat);
    return fields;
}

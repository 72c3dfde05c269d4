#include "import/name_address.h"

#include <algorithm>

#include "import/count_word.h"
#include "text/text_trim.h"

const std::array<QStringView, 47> PrefectureList{
    u"北海道", u"青森県", u"岩手県", u"宮城県", u"秋田県", u"山形県",   u"福島県", u"茨城県",
    u"栃木県", u"群馬県", u"埼玉県", u"千葉県", u"東京都", u"神奈川県", u"新潟県", u"富山県",
    u"石川県", u"福井県", u"山梨県", u"長野県", u"岐阜県", u"静岡県",   u"愛知県", u"三重県",
    u"滋賀県", u"京都府", u"大阪府", u"兵庫県", u"奈良県", u"和歌山県", u"鳥取県", u"島根県",
    u"岡山県", u"広島県", u"山口県", u"徳島県", u"香川県", u"愛媛県",   u"高知県", u"福岡県",
    u"佐賀県", u"長崎県", u"熊本県", u"大分県", u"宮崎県", u"鹿児島県", u"沖縄県",
};

// Each occurrence of each entry adds to the score, so 東京都港区1-2 scores 5: 都, 区, 1, - and 2.
const std::array<QStringView, 57> AddressWords{
    // The digit characters.
    u"0",
    u"1",
    u"2",
    u"3",
    u"4",
    u"5",
    u"6",
    u"7",
    u"8",
    u"9",
    u"-",
    u"０",
    u"１",
    u"２",
    u"３",
    u"４",
    u"５",
    u"６",
    u"７",
    u"８",
    u"９",
    u"－",
    // Administrative units and house numbers.
    u"北海道",
    u"都",
    u"県",
    u"府",
    u"市",
    u"区",
    u"町",
    u"村",
    u"字",
    u"番地",
    u"丁目",
    u"階",
    u"号",
    // Floors.
    u"F",
    u"Ｆ",
    // Post offices, for parcels kept at the counter.
    u"郵便局",
    u"局留",
    u"局止",
    // Buildings, in full-width and half-width katakana.
    u"ビル",
    u"ﾋﾞﾙ",
    u"メゾン",
    u"ﾒｿﾞﾝ",
    u"マンション",
    u"ﾏﾝｼｮﾝ",
    u"ハイツ",
    u"ﾊｲﾂ",
    u"コーポ",
    u"ｺｰﾎﾟ",
    u"カーサ",
    u"ｶｰｻ",
    // Schools.
    u"小学校",
    u"中学",
    u"中学校",
    u"高校",
    u"高等学校",
};

namespace {

// Lines up to this length count as names even when they contain an address word: 市川 scores 1 for 市
// but stays a name.
constexpr qsizetype kLongestName = 6;

}  // namespace

bool IsPrefecture(QStringView text) {
    return std::find(PrefectureList.begin(), PrefectureList.end(), text) != PrefectureList.end();
}

qsizetype AddressScore(QStringView text) {
    return CountWords(trimSpaceAndControls(text), AddressWords);
}

NameAddress NameAddrPass(const WorkLines& lines) {
    NameAddress found;
    for (const QString& line : lines) {
        const QString t = trimSpaceAndControls(line).toString();
        if (t.isEmpty()) {
            continue;
        }
        // Must come before the score test: 東京都 has only three code units and would otherwise be
        // taken as the name.
        if (IsPrefecture(t)) {
            // A second prefecture line is dropped here and does not fall through to the name or
            // address fields.
            if (found.pref.isEmpty()) {
                found.pref = t;
            }
        } else if (AddressScore(t) == 0 || t.size() <= kLongestName) {
            if (found.name.isEmpty()) {
                found.name = t;
            }
        } else if (found.addr1.isEmpty()) {
            found.addr1 = t;
        } else if (found.addr2.isEmpty()) {
            found.addr2 = t;
        }
    }
    return found;
}

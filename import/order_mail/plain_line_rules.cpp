// The rules that read a line without a caption into a destination block, in their order.
#include <QStringList>
#include <array>

#include "import/address_split.h"
#include "import/order_mail/destination_block.h"
#include "import/order_mail/line_content.h"
#include "import/order_mail/value_parts.h"

namespace {

/// The longest name the name field takes; a shorter line without digits may be a name.
constexpr qsizetype kNameLimit = 80;

// A word of a person's name as written after an address: kanji (and kana after them), no
// building's word and no place's ending.
bool isNameWord(QStringView word) {
    if (word.size() < 1 || word.size() > 5 || !isKanaOrKanji(word.front()) ||
        (word.front().unicode() >= 0x3041 && word.front().unicode() <= 0x30FF)) {
        return false;
    }
    for (const QChar c : word) {
        if (!isKanaOrKanji(c)) {
            return false;
        }
    }
    static constexpr QStringView kPlaceEnds = u"館台丁目番地号都道府県市区郡町村";
    return !hasBuildingWord(word) && !kPlaceEnds.contains(word.back());
}

}  // namespace

std::span<const DestinationBlock::PlainLineRule> DestinationBlock::plainLineRules() {
    static const std::array<PlainLineRule, 16> kRules{{
        {u"postal code", &DestinationBlock::takePostalCode},
        {u"telephone", &DestinationBlock::takeTelephone},
        {u"same as the orderer", &DestinationBlock::takeSameAsOrderer},
        {u"prefecture", &DestinationBlock::takePrefecture},
        {u"item", &DestinationBlock::skipItem},
        {u"hold for collection", &DestinationBlock::takeCollection},
        {u"address continued", &DestinationBlock::continueAddress},
        {u"address in a sentence", &DestinationBlock::takeAddressInSentence},
        {u"address", &DestinationBlock::takeAddressLine},
        {u"address and name", &DestinationBlock::takeAddressAndName},
        {u"sentence", &DestinationBlock::passSentence},
        {u"reading", &DestinationBlock::takeReading},
        {u"organisation", &DestinationBlock::takeOrganisation},
        {u"department", &DestinationBlock::takeDepartment},
        {u"name", &DestinationBlock::takeNameLine},
        {u"other", &DestinationBlock::passOther},
    }};
    return kRules;
}

// A postal code at the start; the rest of the line goes on to the other rules.
bool DestinationBlock::takePostalCode(const LineFacts& line) {
    if (line.zip().isEmpty()) {
        return false;
    }
    zip_.offer(line.zip(), Rank::Content);
    return line.rest().isEmpty();
}

bool DestinationBlock::takeTelephone(const LineFacts& line) {
    if (line.tel().isEmpty()) {
        return false;
    }
    tel_.offer(line.tel(), Rank::Content);
    last_ = Last::Other;
    return true;
}

bool DestinationBlock::takeSameAsOrderer(const LineFacts& line) {
    sameAsOrderer_ = sameAsOrderer_ || line.sameAsOrderer();
    return line.sameAsOrderer();
}

bool DestinationBlock::takePrefecture(const LineFacts& line) {
    if (!line.prefectureOnly()) {
        return false;
    }
    prefecture_.offer(line.rest(), Rank::Content);
    last_ = Last::Address;
    return true;
}

// A product, its price or its quantity: never an address, a building or a name.
bool DestinationBlock::skipItem(const LineFacts& line) {
    if (!line.item()) {
        return false;
    }
    last_ = Last::Other;
    return true;
}

// 東京中央郵便局留め, 私書箱12号: where the parcel waits, after the office's address.
bool DestinationBlock::takeCollection(const LineFacts& line) {
    if (!line.collection() || line.rest().size() > kAddressLineWarnLength || line.prose()) {
        return false;
    }
    if (!hasAddress()) {
        takeAddress(line.rest(), Rank::Content);
    } else if (building_.value.isEmpty()) {
        building_.offer(line.rest(), Rank::Content);
    } else if (building_.value.size() + line.rest().size() < kAddressLineWarnLength) {
        building_.value += u' ' + line.rest();
    }
    last_ = Last::Building;
    return true;
}

// The line after an address line: the rest of the address under a prefecture that stood on
// its own line, the street number under the town, the building.
bool DestinationBlock::continueAddress(const LineFacts& line) {
    if (last_ != Last::Address) {
        return false;
    }
    if (address_.value.isEmpty() && !prefecture_.value.isEmpty() && city_.value.isEmpty() &&
        line.digit() && !line.buildingWord()) {
        takeAddress(line.rest(), Rank::Content);
        return true;
    }
    if (address_.value.isEmpty() || line.company() || line.address()) {
        return false;
    }
    if (street_.value.isEmpty() && streetNumberEnd(address_.value) < 0 && line.startsWithDigit()) {
        street_.offer(line.rest(), address_.rank);
        return true;
    }
    if (building_.value.isEmpty() && (line.building() || line.kanaWord())) {
        building_.offer(line.rest(), Rank::Content);
        last_ = Last::Building;
        return true;
    }
    return false;
}

bool DestinationBlock::takeAddressLine(const LineFacts& line) {
    if (!line.address()) {
        return false;
    }
    // "〒100-0001 東京都…1-1 山田太郎": a name in kanji after the address, without 様.
    const QStringList words = line.rest().split(u' ', Qt::SkipEmptyParts);
    qsizetype nameWords = 0;
    while (nameWords < 2 && nameWords + 1 < words.size() &&
           isNameWord(words.at(words.size() - 1 - nameWords))) {
        ++nameWords;
    }
    const QString address = words.first(words.size() - nameWords).join(u' ');
    if (nameWords > 0 && hasDigit(words.at(words.size() - 1 - nameWords)) &&
        looksLikeAddress(address)) {
        takeAddress(address, Rank::Content);
        takeName(words.sliced(words.size() - nameWords).join(u' '), Rank::Content);
        return true;
    }
    takeAddress(line.rest(), Rank::Content);
    return true;
}

// An address with the name after it on one line: "東京都…1-1 山田 太郎 様".
bool DestinationBlock::takeAddressAndName(const LineFacts& line) {
    if (!line.honorific() || !line.digit()) {
        return false;
    }
    const QStringList words = line.rest().split(u' ', Qt::SkipEmptyParts);
    qsizetype lastAddressWord = -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (hasDigit(words.at(i)) || looksLikeBuilding(words.at(i))) {
            lastAddressWord = i;
        }
    }
    const QString address = words.first(lastAddressWord + 1).join(u' ');
    if (lastAddressWord < 0 || !looksLikeAddress(address)) {
        return false;
    }
    takeAddress(address, Rank::Content);
    takeName(words.sliced(lastAddressWord + 1).join(u' '), Rank::Content);
    return true;
}

// "送り先は〒100-0001 東京都…1-1までお願いします": kept in case no line gives the address.
bool DestinationBlock::takeAddressInSentence(const LineFacts& line) {
    if (line.addressInSentence().isEmpty()) {
        return false;
    }
    if (!hasAddress()) {
        takeAddress(line.addressInSentence(), Rank::Reading);
    }
    last_ = Last::Other;
    return true;
}

bool DestinationBlock::passSentence(const LineFacts& line) {
    if (!line.prose()) {
        return false;
    }
    // A name right before the first sentences is the greeting's ("山田 太郎 様" and then
    // "この度は…", "サンプル通販 御中" and then "いつも…"): a later name wins over it.
    if ((last_ == Last::Name || last_ == Last::Company) && address_.value.isEmpty() &&
        zip_.value.isEmpty()) {
        name_.demote(Rank::Content, Rank::Reading);
        company_.demote(Rank::Content, Rank::Reading);
    }
    last_ = Last::Other;
    return true;
}

bool DestinationBlock::takeReading(const LineFacts& line) {
    if (!line.kanaOnly()) {
        return false;
    }
    reading_.offer(cleanName(line.rest()), Rank::Reading);
    return true;
}

bool DestinationBlock::takeOrganisation(const LineFacts& line) {
    if (!line.organisation()) {
        return false;
    }
    // The addressee's own line: "株式会社サンプル 営業部 山田 太郎 様".
    const QString cleaned = cleanName(line.rest());
    if (cleaned != withoutReadings(line.rest()) && !cleaned.endsWith(u"御中")) {
        takeName(line.rest(), Rank::Content);
        return true;
    }
    takeCompanyLine(cleaned);
    return true;
}

// An organisation's name over several lines ("社会福祉法人 …", then "特別養護老人ホーム …")
// is one name.
void DestinationBlock::takeCompanyLine(const QString& text) {
    if (last_ == Last::Company && company_.rank == Rank::Content && department_.value.isEmpty() &&
        company_.value.size() + text.size() < kNameLimit / 2) {
        company_.value += u' ' + text;
    } else {
        company_.offer(text, Rank::Content);
    }
    companyNextToName_ = companyNextToName_ || last_ == Last::Name;
    last_ = Last::Company;
}

bool DestinationBlock::takeDepartment(const LineFacts& line) {
    if (!line.department()) {
        return false;
    }
    if (last_ == Last::Company) {
        department_.offer(line.rest(), Rank::Content);
        return true;
    }
    // "丸栄百貨店 栄店 食品部": a department with its organisation in front.
    if (line.rest().contains(u' ') || line.rest().contains(u'\u3000')) {
        takeCompanyLine(line.rest());
        return true;
    }
    return false;
}

bool DestinationBlock::takeNameLine(const LineFacts& line) {
    if (line.digit() || line.rest().size() > kNameLimit / 2 || line.otherPart()) {
        return false;
    }
    takeName(line.rest(), Rank::Content);
    return true;
}

bool DestinationBlock::passOther(const LineFacts&) {
    last_ = Last::Other;
    return true;
}

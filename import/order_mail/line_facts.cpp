#include "import/order_mail/line_facts.h"

#include <algorithm>

#include "import/order_mail/line_content.h"
#include "import/order_mail/telephone_text.h"
#include "text/honorific.h"
#include "text/text_trim.h"

namespace {

// Where an address in a sentence ends: the particle or the mark after it.
qsizetype sentenceAddressEnd(QStringView text) {
    qsizetype end = text.size();
    static constexpr QStringView kEnds[] = {u"まで", u"へ",   u"宛", u"に送", u"にお", u"でお",
                                            u"で送", u"です", u"。", u"、",   u"!",    u"！"};
    for (const QStringView word : kEnds) {
        const qsizetype at = text.indexOf(word);
        end = at >= 0 ? std::min(end, at) : end;
    }
    return end;
}

// An address inside a sentence begins with a postal code or a prefecture and holds a street
// number; a shop's "東京都の倉庫から発送します" holds none.
QString sentenceAddress(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView from = text.sliced(i);
        if (from.front() != u'〒' && prefectureLength(from) == 0) {
            continue;
        }
        const QStringView address = trimMailBlanks(from.first(sentenceAddressEnd(from)));
        if (hasDigit(address) && (looksLikeAddress(address) || leadingPostalCode(address, true))) {
            return address.toString();
        }
        return {};
    }
    return {};
}

}  // namespace

LineFacts::LineFacts(const QString& text) : line_(trimmedMailBlanks(text)) {
    QStringView rest = line_;
    // A postal code after 〒, or a line that is a code and nothing else.
    std::optional<FoundValue> zip = leadingPostalCode(rest, true);
    if (!zip) {
        zip = leadingPostalCode(rest, false);
        if (zip && zip->end != rest.size()) {
            zip.reset();
        }
    }
    if (zip) {
        zip_ = zip->value;
        rest = trimMailBlanks(rest.sliced(zip->end));
    }
    // Most lines hold no postal code: their rest shares the line.
    rest_ = rest.size() == line_.size() ? line_ : rest.toString();
    if (!rest_.isEmpty() && isTelephoneLine(rest_)) {
        tel_ = findTelephone(rest_)->value;
    }
}

bool LineFacts::sameAsOrderer() const {
    return cached(sameAsOrderer_, [&] { return saysSameAsOrderer(rest_); });
}

bool LineFacts::prefectureOnly() const {
    return cached(prefectureOnly_,
                  [&] { return !rest_.isEmpty() && prefectureLength(rest_) == rest_.size(); });
}

bool LineFacts::address() const {
    return cached(address_, [&] { return looksLikeAddress(rest_); });
}

bool LineFacts::building() const {
    return cached(building_, [&] { return looksLikeBuilding(rest_); });
}

bool LineFacts::buildingWord() const {
    return cached(buildingWord_, [&] { return hasBuildingWord(rest_); });
}

bool LineFacts::collection() const {
    return cached(collection_, [&] { return holdsForCollection(rest_); });
}

bool LineFacts::item() const {
    return cached(item_, [&] { return isItemLine(rest_); });
}

bool LineFacts::prose() const {
    return cached(prose_, [&] { return isProse(rest_); });
}

bool LineFacts::kanaOnly() const {
    return cached(kanaOnly_, [&] { return isKanaOnly(rest_); });
}

bool LineFacts::kanaWord() const {
    return kanaOnly() && !rest_.contains(u' ') && !rest_.contains(u'\u3000');
}

bool LineFacts::company() const {
    return cached(company_, [&] { return looksLikeCompany(rest_); });
}

bool LineFacts::organisation() const {
    return cached(organisation_, [&] { return company() || looksLikeInstitution(rest_); });
}

bool LineFacts::department() const {
    return cached(department_, [&] { return looksLikeDepartment(rest_); });
}

bool LineFacts::otherPart() const {
    return cached(otherPart_, [&] { return namesAnotherPart(rest_); });
}

bool LineFacts::digit() const {
    return hasDigit(rest_);
}

bool LineFacts::startsWithDigit() const {
    return !rest_.isEmpty() && rest_.front() >= u'0' && rest_.front() <= u'9';
}

bool LineFacts::honorific() const {
    return cached(honorific_, [&] { return endsWithHonorific(rest_); });
}

const QString& LineFacts::addressInSentence() const {
    if (!addressInSentence_) {
        addressInSentence_ = prose() ? sentenceAddress(rest_) : QString();
    }
    return *addressInSentence_;
}

#include "import/order_mail/destination_block.h"

#include <QStringList>
#include <utility>

#include "import/address_split.h"
#include "import/order_mail/line_content.h"
#include "import/order_mail/mail_text.h"
#include "import/order_mail/telephone_text.h"
#include "import/order_mail/value_parts.h"
#include "text/honorific.h"
#include "text/text_join.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

/// The longest name the name field takes.
constexpr qsizetype kNameLimit = 80;

// The blanks after 市, 区, 郡, 町 and 村 before the street number go; the one before a building
// stays.
QString joinedAdministrativeParts(QStringView address) {
    static constexpr QStringView kPartEnds = u"都道府県市区郡町村";
    QString joined;
    bool beforeNumber = true;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        beforeNumber = beforeNumber && !(c >= u'0' && c <= u'9');
        const bool blank = c == u' ' || c == u'\u3000';
        if (blank && beforeNumber && i > 0 && kPartEnds.contains(address.at(i - 1))) {
            continue;
        }
        joined.append(c);
    }
    return joined;
}

}  // namespace

// Lowers the standing of a value without losing it: a later offer can now replace it, but it still
// serves if none comes. A value of another rank, such as a captioned one, is untouched.
void DestinationBlock::Slot::demote(Rank from, Rank to) {
    if (rank == from) {
        rank = to;
    }
}

void DestinationBlock::Slot::offer(const QString& text, Rank by) {
    // The strict comparison keeps the earlier of two equal offers. An empty text never displaces a
    // value, so a filled slot cannot become empty here.
    if (!text.isEmpty() && by > rank) {
        value = text;
        rank = by;
    }
}

// A telephone, a building or a reading alone does not make a destination.
bool DestinationBlock::hasDestination() const {
    return !zip_.value.isEmpty() || hasAddress() || hasName();
}

// The building is left out, so a block that has just a building still takes an address from
// another block in fillGapsFrom.
bool DestinationBlock::hasAddress() const {
    return !prefecture_.value.isEmpty() || !city_.value.isEmpty() || !address_.value.isEmpty() ||
           !street_.value.isEmpty();
}

bool DestinationBlock::hasName() const {
    return !name_.value.isEmpty() || !familyName_.value.isEmpty() || !givenName_.value.isEmpty() ||
           !company_.value.isEmpty();
}

// Slots are copied with their ranks. The address and the name move as groups, because a street
// from one address under the city of another would name a place that neither block gave.
void DestinationBlock::fillGapsFrom(const DestinationBlock& other) {
    if (zip_.value.isEmpty()) {
        zip_ = other.zip_;
    }
    if (tel_.value.isEmpty()) {
        tel_ = other.tel_;
    }
    if (!hasAddress()) {
        prefecture_ = other.prefecture_;
        city_ = other.city_;
        address_ = other.address_;
        street_ = other.street_;
        // A building read here is kept even when the address around it comes from the other block.
        if (building_.value.isEmpty()) {
            building_ = other.building_;
        }
    }
    if (!hasName()) {
        name_ = other.name_;
        reading_ = other.reading_;
        familyName_ = other.familyName_;
        givenName_ = other.givenName_;
        company_ = other.company_;
        department_ = other.department_;
        // The flag describes how this name and this company stood together, so it has to travel
        // with them.
        companyNextToName_ = other.companyNextToName_;
    }
}

// Stricter than hasDestination: the address slot itself must be filled, not merely the prefecture,
// city or street, and a company or a given name alone is not enough.
bool DestinationBlock::isComplete() const {
    return !zip_.value.isEmpty() && !address_.value.isEmpty() && !tel_.value.isEmpty() &&
           (!name_.value.isEmpty() || !familyName_.value.isEmpty());
}

void DestinationBlock::addField(MailField field, const QString& value) {
    if (value.isEmpty()) {
        pending_ = field;
        return;
    }
    pending_ = MailField::None;
    // "お名前：同上", "住所：ご注文者と同じ": the block is the orderer's.
    if (field != MailField::Unknown && field != MailField::Other && ::saysSameAsOrderer(value)) {
        sameAsOrderer_ = true;
        content_ = true;
        return;
    }
    switch (field) {
        case MailField::Name:
            // A number or an address under a name caption is what it is.
            if (isTelephoneLine(value) || leadingPostalCode(value, false) ||
                looksLikeAddress(value)) {
                addPlain(value);
                return;
            }
            {
                const QStringList parts = embeddedParts(value);
                takeName(parts.first(), Rank::Caption);
                for (const QString& part : parts.sliced(1)) {
                    addSegment(part);
                }
            }
            break;
        case MailField::FamilyName:
            familyName_.offer(cleanName(value), Rank::Caption);
            last_ = Last::Name;
            break;
        case MailField::GivenName:
            givenName_.offer(cleanName(value), Rank::Caption);
            last_ = Last::Name;
            break;
        case MailField::Company:
            company_.offer(cleanName(value), Rank::Caption);
            last_ = Last::Company;
            break;
        case MailField::Department:
            department_.offer(value, Rank::Caption);
            last_ = Last::Company;
            break;
        case MailField::PostalCode:
            if (const std::optional<FoundValue> zip = leadingPostalCode(value, false)) {
                zip_.offer(zip->value, Rank::Caption);
                content_ = true;
                if (const QStringView rest = trimMailBlanks(QStringView(value).sliced(zip->end));
                    !rest.isEmpty()) {
                    addPlain(rest.toString());
                }
            }
            break;
        case MailField::Prefecture:
            if (prefectureLength(value) == value.size()) {
                prefecture_.offer(value, Rank::Caption);
                content_ = true;
                last_ = Last::Address;
            } else {
                takeAddress(value, Rank::Caption);
            }
            break;
        case MailField::City:
            city_.offer(value, Rank::Caption);
            content_ = true;
            last_ = Last::Address;
            break;
        case MailField::Address:
            takeAddress(value, Rank::Caption);
            break;
        case MailField::Street:
            street_.offer(value, Rank::Caption);
            content_ = true;
            last_ = Last::Address;
            break;
        case MailField::Building:
            building_.offer(value, Rank::Caption);
            content_ = true;
            last_ = Last::Building;
            break;
        case MailField::Telephone:
            if (const std::optional<FoundValue> tel = findTelephone(value)) {
                tel_.offer(tel->value, Rank::Caption);
                content_ = true;
            }
            last_ = Last::Other;
            break;
        case MailField::SpareTelephone:
            if (const std::optional<FoundValue> tel = findTelephone(value)) {
                tel_.offer(tel->value, Rank::Reading);
                content_ = true;
            }
            last_ = Last::Other;
            break;
        case MailField::Unknown:
            // Only an address is taken from a caption this reader does not know.
            if (looksLikeAddress(value)) {
                takeAddress(value, Rank::Content);
            } else {
                last_ = Last::Other;
            }
            break;
        case MailField::Reading:
        case MailField::OrderNumber:
        case MailField::Other:
        case MailField::None:
            last_ = Last::Other;
            break;
    }
}

void DestinationBlock::addPlain(const QString& text) {
    const QString line = trimmedMailBlanks(text);
    if (line.isEmpty()) {
        return;
    }
    if (isMailOrWeb(line) || isCountry(line)) {
        pending_ = MailField::None;
        last_ = Last::Other;
        return;
    }
    if (!takePending(std::exchange(pending_, MailField::None), line)) {
        addSegment(line);
    }
}

// The line after a caption that stood alone: its value when it fits the caption. An address
// caption waits past a name or a telephone for its address; other captions give up.
bool DestinationBlock::takePending(MailField pending, const QString& line) {
    // Most lines follow no caption: they cost no test here.
    if (pending == MailField::None) {
        return false;
    }
    const bool number = isTelephoneLine(line) || leadingPostalCode(line, false).has_value();
    // A sentence or an item's line answers no caption.
    if (isProse(line) || isItemLine(line)) {
        return false;
    }
    switch (pending) {
        case MailField::Other:
        case MailField::OrderNumber:
        case MailField::Unknown:
            if (looksLikeAddress(line)) {
                takeAddress(line, Rank::Content);
                return true;
            }
            return !number;
        case MailField::Reading:
            return isKanaOnly(line);
        case MailField::Name:
            if (number || looksLikeAddress(line) || hasDigit(line)) {
                return false;
            }
            break;
        case MailField::Telephone:
            if (!findTelephone(line)) {
                return false;
            }
            break;
        case MailField::PostalCode:
            if (!leadingPostalCode(line, false)) {
                return false;
            }
            break;
        case MailField::Building:
            // An empty building caption, then the next value without its caption.
            if (number) {
                return false;
            }
            break;
        case MailField::Address:
            // The postal code often stands on the first line under an address caption.
            if (const std::optional<FoundValue> zip = leadingPostalCode(line, false);
                zip && trimMailBlanks(QStringView(line).sliced(zip->end)).isEmpty()) {
                zip_.offer(zip->value, Rank::Caption);
                content_ = true;
                pending_ = MailField::Address;
                return true;
            }
            if (!looksLikeAddress(line) && prefectureLength(line) != line.size() &&
                (number || !hasDigit(line))) {
                pending_ = MailField::Address;
                return false;
            }
            break;
        default:
            break;
    }
    addField(pending, line);
    return true;
}

void DestinationBlock::addSegment(const QString& text) {
    const QStringList parts = embeddedParts(text);
    // The first part has no caption of its own to rely on; the later ones may start with one, so
    // they go through the caption reader first.
    classify(parts.first());
    for (const QString& part : parts.sliced(1)) {
        const CaptionedLine read = readCaption(mailLine(part));
        if (read.kind == CaptionedLine::Kind::Field) {
            addField(read.field, read.value);
            // A caption inside a line must not claim the next line when its value is empty, so the
            // wait that addField may have begun is cancelled.
            pending_ = MailField::None;
        } else {
            classify(part);
        }
    }
}

void DestinationBlock::classify(const QString& text) {
    takeLine(text);
}

QStringView DestinationBlock::takeLine(const QString& text) {
    const LineFacts facts(text);
    if (facts.line().isEmpty()) {
        return {};
    }
    content_ = true;
    for (const PlainLineRule& rule : plainLineRules()) {
        if ((this->*rule.take)(facts)) {
            return rule.name;
        }
    }
    return {};
}

void DestinationBlock::takeAddress(const QString& text, Rank rank) {
    content_ = true;
    const QStringList parts = embeddedParts(text);
    QString address = parts.first();
    if (const std::optional<FoundValue> zip = leadingPostalCode(address, false)) {
        zip_.offer(zip->value, rank);
        address = trimMailBlanks(QStringView(address).sliced(zip->end)).toString();
    }
    if (prefectureLength(address) > 0 && prefectureLength(address) == address.size()) {
        prefecture_.offer(address, rank);
    } else if (!address.isEmpty() && address.size() <= 2 * kAddressLineWarnLength) {
        if (address_.rank >= rank) {
            if (building_.value.isEmpty() && looksLikeBuilding(address)) {
                building_.offer(address, rank);
            }
        } else {
            address_.offer(address, rank);
        }
    }
    last_ = Last::Address;
    for (const QString& part : parts.sliced(1)) {
        addSegment(part);
    }
}

void DestinationBlock::takeName(const QString& text, Rank rank) {
    const QString name = cleanName(text);
    // Text longer than the field is ignored altogether, and last_ keeps its earlier value.
    if (name.isEmpty() || name.size() > kNameLimit) {
        return;
    }
    // Asked before last_ becomes Name; afterwards the company directly before it could no longer
    // be seen.
    companyNextToName_ = companyNextToName_ || last_ == Last::Company;
    name_.offer(name, rank);
    last_ = Last::Name;
}

QString DestinationBlock::personName() const {
    const bool parts = !familyName_.value.isEmpty() || !givenName_.value.isEmpty();
    // The name in parts under their captions beats a line that only looked like a name.
    if (!name_.value.isEmpty() && (name_.rank == Rank::Caption || !parts)) {
        return name_.value;
    }
    if (parts) {
        return joinedNonEmpty({familyName_.value, givenName_.value}, u" ");
    }
    // A reading is the name only when nothing else names the addressee (スミス ジョン).
    return company_.value.isEmpty() ? reading_.value : QString();
}

QString DestinationBlock::addressLine() const {
    QString address = address_.value;
    QString prefecture = prefecture_.value;
    if (const qsizetype length = prefectureLength(address); length > 0) {
        prefecture = address.first(length);
        address = address.sliced(length);
    } else if (!city_.value.isEmpty() && !address.startsWith(city_.value)) {
        address = city_.value + address;
    }
    // The prefecture is joined to the rest, without the blank that some put after it, and so
    // are the city, the ward and the town ("東京都 千代田区 千代田1-1").
    address = joinedAdministrativeParts(trimMailBlanks(address));
    if (!street_.value.isEmpty()) {
        address += street_.value;
    }
    return address.isEmpty() ? QString() : prefecture + address;
}

Destination DestinationBlock::destination() const {
    Destination fields;
    fields.zip = zip_.value;
    fields.tel = tel_.value;
    // What no field could hold is no address or building (a paragraph under a caption).
    QString address = addressLine();
    if (address.size() > 2 * kAddressLineWarnLength) {
        address.clear();
    }
    const QString building =
        building_.value.size() <= kAddressLineWarnLength ? building_.value : QString();
    const AddressLines lines = splitAddress(address, building);
    fields.add1 = lines.line1;
    fields.add2 = lines.line2;

    const QString person = personName();
    const bool companyCounts = companyNextToName_ || company_.rank == Rank::Caption;
    if (person.isEmpty()) {
        fields.name = joinedNonEmpty({company_.value, department_.value}, u" ");
    } else if (companyCounts) {
        fields.name = joinedNonEmpty({company_.value, department_.value, person}, u" ");
        if (fields.name.size() > kNameLimit) {
            fields.name = joinedNonEmpty({company_.value, person}, u" ");
        }
    } else {
        fields.name = person;
    }
    if (fields.name.size() > kNameLimit) {
        fields.name = person.size() <= kNameLimit ? person : QString();
    }
    return fields;
}

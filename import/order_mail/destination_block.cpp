/*
 * Collects what the lines of one mail block say about a destination in ranked slots and puts the
 * finished fields together only when destination() is called. Captioned values enter through
 * addField and other lines through addPlain; what carries no usable caption ends in classify,
 * which tests its content. takeAddress and takeName cut and clean the text before Slot::offer
 * decides whether it is stored. Two pieces of state link one line to the next: pending_, a caption
 * still waiting for its value, and last_, the kind of thing read last. Lines must therefore be fed
 * in the order of the mail.
 */
#include "import/order_mail/destination_block.h"

#include <QStringList>
#include <utility>

#include "import/address_split.h"
#include "import/order_mail/line_content.h"
#include "import/order_mail/mail_text.h"
#include "platform/honorific.h"

using namespace Qt::Literals::StringLiterals;

namespace {

/// The longest name the name field takes.
constexpr qsizetype kNameLimit = 80;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000' || c == u'\t';
}

// A line that runs on into a second caption ("山田 太郎 様 TEL 03-…", "… 〒100-0001"): the
// parts, each starting with its caption.
QStringList embeddedParts(const QString& text) {
    static const QStringView kMarks[] = {u"TEL", u"Tel", u"tel", u"電話", u"携帯",
                                         u"℡",   u"〒",  u"FAX", u"Fax",  u"fax"};
    // The result has at least one part, because one of the two branches at the end appends;
    // callers use parts.first() unchecked.
    QStringList parts;
    qsizetype start = 0;
    // The scan starts at 1, so a mark that opens the text makes no cut.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!isBlank(text.at(i - 1)) || isBlank(text.at(i))) {
            continue;
        }
        for (const QStringView mark : kMarks) {
            if (QStringView(text).sliced(i).startsWith(mark)) {
                // In "山田 太郎 様 〒100-0001" the mark stands at 8 after a blank, which gives "山田 太郎 様"
                // and "〒100-0001". A mark glued to the word before it does not split.
                parts.append(trimmedBlanks(QStringView(text).sliced(start, i - start)).toString());
                start = i;
                break;
            }
        }
    }
    // A telephone number written last, after a blank: "… 鈴木花子様 06-1234-5678".
    const QStringView last = trimmedBlanks(QStringView(text).sliced(start));
    const std::optional<FoundValue> tel = findTelephone(last);
    // A number that starts the text has nothing to be split from, and one glued to its caption
    // ("TEL:06-1234-5678") stays whole so that the caption can still be read.
    if (tel && tel->begin > 0 && tel->end == last.size() && isBlank(last.at(tel->begin - 1))) {
        parts.append(trimmedBlanks(last.first(tel->begin)).toString());
        parts.append(tel->value);
    } else {
        parts.append(last.toString());
    }
    return parts;
}

// A name as the field takes it: no readings in brackets or after a slash, no personal
// honorific.
QString cleanName(const QString& text) {
    // Bracketed readings go first, so that an honorific written before them stands at the end of
    // the text when it is looked for.
    QString name = withoutReadings(text);
    for (const QChar slash : {u'/', u'／'}) {
        const qsizetype at = name.lastIndexOf(slash);
        // "山田 太郎/ヤマダ タロウ" is cut at 5. Text after the slash that is not kana stays, and so does a
        // slash at the very start, which would leave no name.
        if (at > 0 && isKanaOnly(QStringView(name).sliced(at + 1))) {
            name.truncate(at);
        }
    }
    return withoutPersonalHonorific(name).toString();
}

bool startsWithDigit(QStringView text) {
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

QString joinedBlank(const QStringList& parts) {
    // Empty parts are left out so that a missing one leaves no stray blank: "", "山田" and "太郎" give
    // "山田 太郎".
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            present.append(part);
        }
    }
    return present.join(u' ');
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
        // The caption waits for the next plain line, where addPlain hands it to takePending. A
        // second empty caption replaces the first.
        pending_ = field;
        return;
    }
    // A value ends any earlier wait; otherwise a caption left over from before could claim the
    // line after this one.
    pending_ = MailField::None;
    switch (field) {
        case MailField::Name:
            // A number or an address under a name caption is what it is.
            if (isTelephoneLine(value) || leadingPostalCode(value, false) ||
                looksLikeAddress(value)) {
                // With nothing pending, this goes on to be judged by content and is stored at
                // Content rank, so a proper caption elsewhere still beats it.
                addPlain(value);
                return;
            }
            {
                const QStringList parts = embeddedParts(value);
                // The caption vouches for the first part alone. What follows on the same line,
                // such as a telephone, is read on its own terms.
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
            // Remembering the company lets a department or a name on the next plain line be tied
            // to it.
            last_ = Last::Company;
            break;
        case MailField::Department:
            department_.offer(value, Rank::Caption);
            last_ = Last::Company;
            break;
        case MailField::PostalCode:
            // The caption already says what the digits are, so seven of them without a mark or
            // hyphen will do. A value that holds no code is dropped.
            if (const std::optional<FoundValue> zip = leadingPostalCode(value, false)) {
                zip_.offer(zip->value, Rank::Caption);
                content_ = true;
                if (const QStringView rest = trimmedBlanks(QStringView(value).sliced(zip->end));
                    !rest.isEmpty()) {
                    // Text after the code, as in "100-0001 東京都…", is handled like a line of its
                    // own.
                    addPlain(rest.toString());
                }
            }
            break;
        case MailField::Prefecture:
            // The value is not empty here, so a length of 0 for "no prefecture" cannot equal its
            // size. Anything longer than the bare prefecture is read as an address.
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
            // Set even when no number was found, so that the next line is not taken as more of an
            // earlier address.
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
            // The values under these captions are not stored; they merely break the link to the
            // address, company or name before them.
            last_ = Last::Other;
            break;
    }
}

void DestinationBlock::addPlain(const QString& text) {
    const QString line = trimmedBlanks(text).toString();
    if (line.isEmpty()) {
        return;
    }
    if (isMailOrWeb(line) || isCountry(line)) {
        // A mail address, a web address or a country line also ends the wait of a caption above
        // it.
        pending_ = MailField::None;
        last_ = Last::Other;
        return;
    }
    // pending_ is emptied before takePending runs, because takePending may set it again to go on
    // waiting; clearing it afterwards would undo that. A refused line is judged by its content.
    if (!takePending(std::exchange(pending_, MailField::None), line)) {
        addSegment(line);
    }
}

// The line after a caption that stood alone: its value when it fits the caption. An address
// caption waits past a name or a telephone for its address; other captions give up.
bool DestinationBlock::takePending(MailField pending, const QString& line) {
    const bool number = isTelephoneLine(line) || leadingPostalCode(line, false).has_value();
    // A sentence is no caption's value, and the wait ends with it.
    if (isProse(line)) {
        return false;
    }
    switch (pending) {
        case MailField::None:
            return false;
        case MailField::Other:
        case MailField::OrderNumber:
        case MailField::Unknown:
            if (looksLikeAddress(line)) {
                takeAddress(line, Rank::Content);
                return true;
            }
            // Other text under such a caption is used up here so that it cannot pass for a name. A
            // telephone or postal code is handed back to be recognised by content.
            return !number;
        case MailField::Reading:
            // A kana line counts as the reading and is used up without being stored; anything else
            // is handed back.
            return isKanaOnly(line);
        case MailField::Name:
            // Refused lines go on to addSegment, so an address under a name caption is still
            // stored as an address.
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
        case MailField::Address:
            // The postal code often stands on the first line under an address caption.
            if (const std::optional<FoundValue> zip = leadingPostalCode(line, false);
                zip && trimmedBlanks(QStringView(line).sliced(zip->end)).isEmpty()) {
                // With the code alone on the line, the address is still to come, so the caption is
                // set waiting again.
                zip_.offer(zip->value, Rank::Caption);
                content_ = true;
                pending_ = MailField::Address;
                return true;
            }
            if (!looksLikeAddress(line) && prefectureLength(line) != line.size() &&
                (number || !hasDigit(line))) {
                // "山田 太郎 様" is stored as a name while the address caption waits on. A line such as
                // "渋谷1-2-3", no full address but with digits that are neither telephone nor postal
                // code, passes this test and is taken under the caption.
                pending_ = MailField::Address;
                return false;
            }
            break;
        default:
            // The remaining captions, such as company or building, accept the line as it is.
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

// The tests run from the most distinctive content to the least, and most of them return at once. A
// name has few marks of its own, so it comes last: moving it up would turn departments and notes
// into names.
void DestinationBlock::classify(const QString& text) {
    QString line = text;
    if (line.isEmpty()) {
        return;
    }
    content_ = true;
    // Without a caption, seven digits in a row could be any number, so they need the postal mark;
    // "100-0001" is accepted without it.
    if (const std::optional<FoundValue> zip = leadingPostalCode(line, true)) {
        zip_.offer(zip->value, Rank::Content);
        line = trimmedBlanks(QStringView(line).sliced(zip->end)).toString();
        if (line.isEmpty()) {
            return;
        }
    }
    if (isTelephoneLine(line)) {
        // The result can be used unchecked, because isTelephoneLine has just found a number in the
        // same text.
        tel_.offer(findTelephone(line)->value, Rank::Content);
        last_ = Last::Other;
        return;
    }
    // The leading :: picks the free function; the member of the same name takes no text and would
    // hide it.
    if (::saysSameAsOrderer(line)) {
        sameAsOrderer_ = true;
        return;
    }
    if (prefectureLength(line) == line.size()) {
        prefecture_.offer(line, Rank::Content);
        // Counting the bare prefecture as an address lets continuesAddress join the next line to
        // it.
        last_ = Last::Address;
        return;
    }
    // This comes before the address test because a lone "1-2-3" has meaning only as the
    // continuation of the line above.
    if (last_ == Last::Address && continuesAddress(line)) {
        return;
    }
    if (looksLikeAddress(line)) {
        takeAddress(line, Rank::Content);
        return;
    }
    // An address with the name after it on one line: "東京都…1-1 山田 太郎 様".
    if (endsWithHonorific(line) && hasDigit(line)) {
        // The last word with a digit or a building word closes the address. In "東京都新宿区西新宿1-1 山田 太郎
        // 様" that is word 0, so the other three become the name.
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        qsizetype lastAddressWord = -1;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (hasDigit(words.at(i)) || looksLikeBuilding(words.at(i))) {
                lastAddressWord = i;
            }
        }
        const QString address = words.first(lastAddressWord + 1).join(u' ');
        if (lastAddressWord >= 0 && looksLikeAddress(address)) {
            takeAddress(address, Rank::Content);
            takeName(words.sliced(lastAddressWord + 1).join(u' '), Rank::Content);
            return;
        }
    }
    if (isProse(line)) {
        // A name right before the first sentences is the greeting's ("山田 太郎 様" and then
        // "この度は…", "サンプル通販 御中" and then "いつも…"): a later name wins over it.
        if ((last_ == Last::Name || last_ == Last::Company) && address_.value.isEmpty() &&
            zip_.value.isEmpty()) {
            // Demoted values stay as a fallback. Captioned ones keep their rank, and once an
            // address or postal code is known the name before it is not doubted.
            name_.demote(Rank::Content, Rank::Reading);
            company_.demote(Rank::Content, Rank::Reading);
        }
        last_ = Last::Other;
        return;
    }
    if (isKanaOnly(line)) {
        // last_ is left alone, so a reading between a company and a name does not separate them.
        reading_.offer(cleanName(line), Rank::Reading);
        return;
    }
    if (looksLikeCompany(line)) {
        // The addressee's own line: "株式会社サンプル 営業部 山田 太郎 様".
        const QString cleaned = cleanName(line);
        // A difference means that cleanName removed more than bracketed readings, as it does for a
        // person's honorific; the line then names a person, with the company in front.
        if (cleaned != withoutReadings(line) && !cleaned.endsWith(u"御中")) {
            takeName(line, Rank::Content);
            return;
        }
        company_.offer(cleaned, Rank::Content);
        // Must run before last_ changes, since it asks whether a name came directly before. Once
        // set, the flag stays set.
        companyNextToName_ = companyNextToName_ || last_ == Last::Name;
        last_ = Last::Company;
        return;
    }
    if (last_ == Last::Company && looksLikeDepartment(line)) {
        // last_ remains Company, so a name after the department still counts as standing next to
        // the company.
        department_.offer(line, Rank::Content);
        return;
    }
    // With nothing but its shape to go by, a line passes as a name up to 40 characters, half of
    // what the field takes.
    if (!hasDigit(line) && line.size() <= kNameLimit / 2) {
        takeName(line, Rank::Content);
        return;
    }
    last_ = Last::Other;
}

bool DestinationBlock::continuesAddress(const QString& text) {
    // The rest of the address under a prefecture that stood on its own line.
    if (address_.value.isEmpty() && !prefecture_.value.isEmpty() && city_.value.isEmpty() &&
        hasDigit(text) && !isTelephoneLine(text) && !hasBuildingWord(text)) {
        // After "東京都" on its own line, "渋谷区1-2-3" becomes the address, and addressLine joins the
        // two.
        takeAddress(text, Rank::Content);
        return true;
    }
    // A company or a complete address starts something new, so it goes back to classify.
    if (address_.value.isEmpty() || looksLikeCompany(text) || looksLikeAddress(text)) {
        return false;
    }
    // The street number on the line after the town.
    if (street_.value.isEmpty() && streetNumberEnd(address_.value) < 0 && startsWithDigit(text)) {
        // For the town "東京都千代田区丸の内", the line "1-1-1" is the street. It takes the rank of the
        // address it completes, and last_ stays Address so that a building may follow.
        street_.offer(text, address_.rank);
        return true;
    }
    // A single kana word such as "サンライズ" may be a building's name, while "ヤマダ タロウ" with its blank
    // is more likely a reading.
    const bool kanaWord = isKanaOnly(text) && !text.contains(u' ') && !text.contains(u'\u3000');
    if (building_.value.isEmpty() && (looksLikeBuilding(text) || kanaWord)) {
        building_.offer(text, Rank::Content);
        // The building closes the address; the line after it is judged by itself.
        last_ = Last::Building;
        return true;
    }
    return false;
}

void DestinationBlock::takeAddress(const QString& text, Rank rank) {
    content_ = true;
    const QStringList parts = embeddedParts(text);
    QString address = parts.first();
    if (const std::optional<FoundValue> zip = leadingPostalCode(address, false)) {
        zip_.offer(zip->value, rank);
        address = trimmedBlanks(QStringView(address).sliced(zip->end)).toString();
    }
    // The first test is needed because the text may be empty once the postal code is cut off, and
    // then 0 would equal its size.
    if (prefectureLength(address) > 0 && prefectureLength(address) == address.size()) {
        prefecture_.offer(address, rank);
    } else if (!address.isEmpty() && address.size() <= 2 * kAddressLineWarnLength) {
        // When an address of the same or a higher rank is already there, this line can at most
        // supply the missing building, as "サンプルマンション101" would.
        if (address_.rank >= rank) {
            if (building_.value.isEmpty() && looksLikeBuilding(address)) {
                building_.offer(address, rank);
            }
        } else {
            address_.offer(address, rank);
        }
    }
    // Set before the other parts are read, because those may set last_ to something else.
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
    if (!name_.value.isEmpty()) {
        return name_.value;
    }
    if (!familyName_.value.isEmpty() || !givenName_.value.isEmpty()) {
        return joinedBlank({familyName_.value, givenName_.value});
    }
    // A reading is the name only when nothing else names the addressee (スミス ジョン).
    return company_.value.isEmpty() ? reading_.value : QString();
}

// Joins the parts without repeating any: "東京都", "渋谷区" and "渋谷1-2-3" give "東京都渋谷区渋谷1-2-3". A
// prefecture at the start of the address takes precedence over the separate one, and the city is
// then not added.
QString DestinationBlock::addressLine() const {
    QString address = address_.value;
    QString prefecture = prefecture_.value;
    if (const qsizetype length = prefectureLength(address); length > 0) {
        prefecture = address.first(length);
        address = address.sliced(length);
    } else if (!city_.value.isEmpty() && !address.startsWith(city_.value)) {
        address = city_.value + address;
    }
    // The prefecture is joined to the rest, without the blank that some put after it.
    address = trimmedBlanks(address).toString();
    if (!street_.value.isEmpty()) {
        address += street_.value;
    }
    // A prefecture with nothing after it is no address line.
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
    // A company recognised by content alone and never next to a name is left out when there is a
    // person, since it may belong to somebody else in the mail.
    const bool companyCounts = companyNextToName_ || company_.rank == Rank::Caption;
    if (person.isEmpty()) {
        fields.name = joinedBlank({company_.value, department_.value});
    } else if (companyCounts) {
        fields.name = joinedBlank({company_.value, department_.value, person});
        if (fields.name.size() > kNameLimit) {
            // Above 80 characters the department is given up first, then the company, and if the
            // person alone does not fit the name stays empty.
            fields.name = joinedBlank({company_.value, person});
        }
    } else {
        fields.name = person;
    }
    if (fields.name.size() > kNameLimit) {
        fields.name = person.size() <= kNameLimit ? person : QString();
    }
    return fields;
}

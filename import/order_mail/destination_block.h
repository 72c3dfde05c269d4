#pragma once

#include <QString>

#include "import/destination.h"
#include "import/order_mail/mail_captions.h"

/// What one block of an order mail (the recipient's, the orderer's, or the whole text) says
/// about a destination, gathered line by line. A captioned value beats one recognised by its
/// content, which beats a reading kept in case there is no other name; among equals the first
/// wins.
class DestinationBlock {
public:
    /// A captioned value; an empty value means it follows on the next lines.
    void addField(MailField field, const QString& value);
    /// A line without a caption, or the value after a block heading.
    void addPlain(const QString& text);
    /// Takes what this block lacks (the postal code, the address, the name, the telephone) from
    /// another: the rest of a form whose captions named their block only here and there.
    void fillGapsFrom(const DestinationBlock& other);

    /// Anything at all was read into the block (a "the same as the orderer" note included).
    bool hasContent() const { return content_; }
    /// A postal code, an address or a name was found.
    bool hasDestination() const;
    /// Postal code, address, name and telephone are all there.
    bool isComplete() const;
    /// The block said it is the same as the orderer's (ご注文者と同じ, 同上).
    bool saysSameAsOrderer() const { return sameAsOrderer_; }

    /// The five fields: the postal code "NNN-NNNN", the address split into the two fields
    /// (prefecture joined, building in the second), the name without a personal honorific and
    /// with the company in front, the telephone as written with half-width digits.
    Destination destination() const;

private:
    enum class Rank { None, Reading, Content, Caption };
    struct Slot {
        QString value;
        Rank rank = Rank::None;
        void offer(const QString& text, Rank by);
        void demote(Rank from, Rank to);
    };
    enum class Last { Nothing, Address, Building, Name, Company, Other };

    void addSegment(const QString& text);
    void classify(const QString& text);
    void takeAddress(const QString& text, Rank rank);
    void takeName(const QString& text, Rank rank);
    bool takePending(MailField pending, const QString& line);
    bool hasAddress() const;
    bool hasName() const;
    bool continuesAddress(const QString& text);
    QString personName() const;
    QString addressLine() const;

    Slot zip_, tel_, name_, reading_, familyName_, givenName_, company_, department_;
    Slot prefecture_, city_, address_, street_, building_;
    MailField pending_ = MailField::None;
    Last last_ = Last::Nothing;
    bool companyNextToName_ = false;
    bool sameAsOrderer_ = false;
    bool content_ = false;
};

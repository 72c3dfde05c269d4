#pragma once

#include <QString>
#include <QStringView>
#include <span>

#include "import/order_mail/line_facts.h"
#include "import/order_mail/mail_captions.h"
#include "text/destination.h"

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
    /// A line without a caption read by the plain-line rules alone (no caption waits for it):
    /// the name of the rule that took it.
    QStringView takeLine(const QString& text);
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

    /// One rule of the plain lines: what the line's facts make of it, when they fit. The rules
    /// are tried in their order and the first that fits takes the line.
    struct PlainLineRule {
        QStringView name;
        bool (DestinationBlock::*take)(const LineFacts& line);
    };
    static std::span<const PlainLineRule> plainLineRules();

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

    // The plain-line rules, in plain_line_rules.cpp.
    bool takePostalCode(const LineFacts& line);
    bool takeTelephone(const LineFacts& line);
    bool takeSameAsOrderer(const LineFacts& line);
    bool takePrefecture(const LineFacts& line);
    bool skipItem(const LineFacts& line);
    bool takeCollection(const LineFacts& line);
    bool continueAddress(const LineFacts& line);
    bool takeAddressLine(const LineFacts& line);
    bool takeAddressAndName(const LineFacts& line);
    bool takeAddressInSentence(const LineFacts& line);
    bool passSentence(const LineFacts& line);
    bool takeReading(const LineFacts& line);
    bool takeOrganisation(const LineFacts& line);
    bool takeDepartment(const LineFacts& line);
    bool takeNameLine(const LineFacts& line);
    bool passOther(const LineFacts& line);
    void takeCompanyLine(const QString& text);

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

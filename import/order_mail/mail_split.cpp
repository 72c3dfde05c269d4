#include "import/order_mail/mail_split.h"

#include <QRegularExpression>
#include <algorithm>

#include "import/order_mail/mail_captions.h"
#include "import/order_mail/order_mail_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = CaptionedLine::Kind;

// How far ahead of a possible start the next mail is read: the longest mail looked at.
constexpr qsizetype kLookAhead = 200;

bool readsComplete(const OrderMailReading& reading) {
    const Destination& to = reading.order.destination;
    return !reading.noText && !to.add1.isEmpty() && !to.name.isEmpty() && !to.zip.isEmpty();
}

bool sameRecipient(const OrderMailReading& a, const OrderMailReading& b) {
    return a.order.destination.zip == b.order.destination.zip &&
           a.order.destination.name == b.order.destination.name &&
           a.order.orderNumber == b.order.orderNumber;
}

// A line that may open a mail: its order number, a block's heading, or a caption of the
// destination.
bool mayOpenMail(const QString& line) {
    const CaptionedLine read = readCaption(mailLine(line));
    switch (read.kind) {
        case Kind::BlockHeading:
            return true;
        case Kind::Field:
            return read.field == MailField::OrderNumber || read.field == MailField::PostalCode ||
                   read.field == MailField::Name || read.field == MailField::Prefecture ||
                   read.field == MailField::Address;
        default:
            return false;
    }
}

OrderMailReading readLines(const QStringList& lines, qsizetype from, qsizetype to) {
    return readOrderMail(lines.mid(from, to - from).join(u'\n'));
}

// A heading or a caption whose value follows on the next lines: what follows belongs to it.
bool waitsForValue(const QString& line) {
    const CaptionedLine read = readCaption(mailLine(line));
    return (read.kind == Kind::BlockHeading || read.kind == Kind::Field) && read.value.isEmpty();
}

// The mails of a text without form feeds.
void splitPart(const QStringList& lines, QStringList& mails) {
    qsizetype start = 0;
    bool waiting = false;  // the last line of text waits for its value
    for (qsizetype line = 1; line < lines.size(); ++line) {
        if (!lines.at(line - 1).trimmed().isEmpty()) {
            waiting = waitsForValue(lines.at(line - 1));
        }
        if (waiting || !mayOpenMail(lines.at(line))) {
            continue;
        }
        const OrderMailReading before = readLines(lines, start, line);
        if (!readsComplete(before)) {
            continue;
        }
        // What follows must not belong to this mail: reading on leaves its recipient as it is
        // (a recipient's block after the orderer's would replace the orderer's name and code).
        const qsizetype ahead = std::min(lines.size(), line + kLookAhead);
        const OrderMailReading further = readLines(lines, start, ahead);
        if (!sameRecipient(further, before)) {
            continue;
        }
        const OrderMailReading next = readLines(lines, line, ahead);
        if (!readsComplete(next)) {
            continue;
        }
        // One block of each kind, the orderer's and the recipient's, are one mail's two blocks.
        const bool oneKindEach = (before.recipientBlock != before.ordererBlock) &&
                                 (next.recipientBlock != next.ordererBlock) &&
                                 before.recipientBlock == next.ordererBlock;
        if (oneKindEach) {
            continue;
        }
        mails.append(lines.mid(start, line - start).join(u'\n'));
        start = line;
    }
    mails.append(lines.mid(start).join(u'\n'));
}

bool hasContent(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

}  // namespace

QStringList splitOrderMails(QStringView pasted) {
    static const QRegularExpression lineBreak(u"\r\n|[\r\n\u2028\u2029]"_s);
    QStringList parts(1);
    for (const QString& line : pasted.toString().split(lineBreak)) {
        if (line.contains(u'\f')) {
            parts.append(QString());
            continue;
        }
        parts.last() += parts.last().isEmpty() ? line : u'\n' + line;
    }
    QStringList mails;
    for (const QString& part : parts) {
        if (hasContent(part)) {
            splitPart(part.split(u'\n'), mails);
        }
    }
    mails.removeIf([](const QString& mail) { return !hasContent(mail); });
    return mails;
}

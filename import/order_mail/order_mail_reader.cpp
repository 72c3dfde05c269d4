#include "import/order_mail/order_mail_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "import/order_mail/destination_block.h"
#include "import/order_mail/line_content.h"
#include "import/order_mail/mail_captions.h"
#include "import/order_mail/mail_text.h"
#include "import/order_mail/spreadsheet_row.h"
#include "import/order_mail/telephone_text.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = CaptionedLine::Kind;

// Longer lines are prose (or noise): no caption or value is looked for in them.
constexpr qsizetype kLongestLine = 400;

// The columns of a spreadsheet row pasted without its header.
constexpr MailField kRowColumns[] = {MailField::PostalCode, MailField::Prefecture,
                                     MailField::Address,    MailField::Building,
                                     MailField::Name,       MailField::Telephone};

void readIntoOneBlock(const CaptionedLine& read, DestinationBlock& block) {
    if (read.kind == Kind::Field) {
        block.addField(read.field, read.value);
    } else if (read.kind == Kind::Plain || read.kind == Kind::BlockHeading) {
        block.addPlain(read.value);
    }
}

bool isBracketedNote(const QString& value) {
    return isOpeningBracket(value.front()) && isClosingBracket(value.back()) && !hasDigit(value);
}

// "送り先は下の署名の住所でお願いします": the signature is the destination.
bool asksForTheSignature(QStringView text) {
    return text.contains(u"署名") && (text.contains(u"住所") || text.contains(u"送") ||
                                      text.contains(u"届") || text.contains(u"宛"));
}

// The lines of a mail, and what readCaption makes of each once it is asked: a text that the
// blocks gave nothing is read a second time as one block, and its lines' captions stay the same.
class CaptionedLines {
public:
    explicit CaptionedLines(QList<MailLine> lines)
        : lines_(std::move(lines)), captions_(std::size_t(lines_.size())) {}

    const QList<MailLine>& lines() const { return lines_; }

    const CaptionedLine& captionAt(qsizetype at) const {
        std::optional<CaptionedLine>& caption = captions_[std::size_t(at)];
        if (!caption) {
            caption = readCaption(lines_.at(at));
        }
        return *caption;
    }

private:
    QList<MailLine> lines_;
    mutable std::vector<std::optional<CaptionedLine>> captions_;
};

struct Segment {
    MailBlock block = MailBlock::None;
    DestinationBlock destination;
    bool closed = false;
    bool headed = false;  // begun by a heading, not by a caption naming its block
    // Begun by a caption naming its block: what the text outside the blocks held before it,
    // which fills what the block's captions leave out.
    DestinationBlock before;
};

class MailReader {
public:
    MailReader() : segments_(1) {}

    void read(const CaptionedLines& lines) {
        for (qsizetype at = 0; at < lines.lines().size(); ++at) {
            readLine(lines, at);
        }
    }

    OrderMailReading reading() const;

private:
    void readLine(const CaptionedLines& lines, qsizetype at);
    void readRow(const QStringList& cells);
    void startBlock(MailBlock block, bool headed);
    Segment& fieldTarget(MailBlock block);
    const Segment* firstOf(MailBlock block) const;

    Segment& current() { return segments_.at(current_); }

    std::vector<Segment> segments_;  // the first holds what stands outside any block
    std::size_t current_ = 0;
    bool elsewhere_ = false;  // under the heading of another part of the mail
    std::optional<QList<CaptionedLine>> header_;
    // After a "--" line: the writer's signature, the destination only when a sentence says so.
    bool inSignature_ = false;
    bool toSignature_ = false;
    DestinationBlock signature_;
    bool rowTaken_ = false;
    QString orderNumber_;
};

void MailReader::readLine(const CaptionedLines& lines, qsizetype at) {
    const MailLine& line = lines.lines().at(at);
    if (line.text.size() > kLongestLine) {
        if (current().destination.isComplete()) {
            current().closed = true;
        }
        return;
    }
    if (const std::optional<QStringList> cells = spreadsheetCells(line)) {
        readRow(*cells);
        return;
    }
    const CaptionedLine& read = lines.captionAt(at);
    if (inSignature_) {
        readIntoOneBlock(read, signature_);
        return;
    }
    switch (read.kind) {
        case Kind::Blank:
            return;
        case Kind::Signature:
            inSignature_ = true;
            return;
        case Kind::Separator:
            if ((current_ != 0 && current().destination.hasContent()) ||
                current().destination.isComplete()) {
                current().closed = true;
            }
            return;
        case Kind::BlockHeading:
            startBlock(read.block, true);
            // 【お届け先】（ご注文者と異なる場合）: a note on the block, no value.
            if (!read.value.isEmpty() && !isBracketedNote(read.value)) {
                current().destination.addPlain(read.value);
            }
            return;
        case Kind::OtherHeading:
            elsewhere_ = true;
            return;
        case Kind::Field:
            if (read.field == MailField::OrderNumber) {
                if (orderNumber_.isEmpty()) {
                    orderNumber_ = read.value;
                }
                return;
            }
            // Outside the blocks' parts, only the captions of the destination count.
            if ((read.field == MailField::Other || read.field == MailField::Unknown) &&
                (elsewhere_ || current().closed)) {
                return;
            }
            fieldTarget(read.block).destination.addField(read.field, read.value);
            return;
        case Kind::Plain:
            toSignature_ = toSignature_ || asksForTheSignature(read.value);
            if (elsewhere_ || current().closed) {
                return;
            }
            current().destination.addPlain(read.value);
            if (isProse(read.value) && current().destination.isComplete()) {
                current().closed = true;
            }
            return;
    }
}

void MailReader::readRow(const QStringList& cells) {
    QList<CaptionedLine> header;
    int captions = 0;
    for (const QString& cell : cells) {
        header.append(readHeaderCell(cell));
        captions += header.last().kind == Kind::Field ? 1 : 0;
    }
    if (captions >= 2) {
        header_ = header;
        return;
    }
    if (rowTaken_) {
        return;
    }
    rowTaken_ = true;
    if (header_) {
        // One row is one addressee: the columns without a block go with the block that the
        // others name (the recipient's, when they name both).
        MailBlock rowBlock = MailBlock::None;
        for (const CaptionedLine& column : *header_) {
            if (column.block == MailBlock::Recipient ||
                (column.block == MailBlock::Orderer && rowBlock == MailBlock::None)) {
                rowBlock = column.block;
            }
        }
        for (qsizetype i = 0; i < cells.size() && i < header_->size(); ++i) {
            const CaptionedLine& column = header_->at(i);
            if (column.kind == Kind::Field && !cells.at(i).isEmpty()) {
                const MailBlock block = column.block == MailBlock::None ? rowBlock : column.block;
                fieldTarget(block).destination.addField(column.field, cells.at(i));
            }
        }
        return;
    }
    DestinationBlock& destination = fieldTarget(MailBlock::None).destination;
    const bool inOrder = cells.size() == qsizetype(std::size(kRowColumns)) &&
                         leadingPostalCode(cells.first(), false) && isTelephoneLine(cells.last());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (cells.at(i).isEmpty()) {
            continue;
        }
        if (inOrder) {
            destination.addField(kRowColumns[i], cells.at(i));
        } else {
            destination.addPlain(cells.at(i));
        }
    }
}

void MailReader::startBlock(MailBlock block, bool headed) {
    segments_.push_back(
        {block, {}, false, headed, headed ? DestinationBlock() : segments_.front().destination});
    current_ = segments_.size() - 1;
    elsewhere_ = false;
}

// A caption's block: its own prefix (お届け先住所), else the block it stands in; outside any
// block, and under another part's heading, the text outside the blocks.
Segment& MailReader::fieldTarget(MailBlock block) {
    if (block != MailBlock::None) {
        if (current().block != block || current().closed) {
            startBlock(block, false);
        }
        return current();
    }
    if (elsewhere_ || current().closed) {
        return segments_.front();
    }
    return current();
}

const Segment* MailReader::firstOf(MailBlock block) const {
    for (const Segment& segment : segments_) {
        if (segment.block == block &&
            (segment.destination.hasDestination() || segment.destination.saysSameAsOrderer())) {
            return &segment;
        }
    }
    return nullptr;
}

OrderMailReading MailReader::reading() const {
    OrderMailReading reading;
    for (const Segment& segment : segments_) {
        // A heading over nothing ("お客様情報" over the recipient's and the orderer's) counts not.
        const bool held = segment.destination.hasContent();
        reading.recipientBlock =
            reading.recipientBlock || (held && segment.block == MailBlock::Recipient);
        reading.ordererBlock =
            reading.ordererBlock || (held && segment.block == MailBlock::Orderer);
    }
    if (toSignature_ && signature_.hasDestination()) {
        reading.order.destination = signature_.destination();
        reading.order.orderNumber = orderNumber_;
        return reading;
    }
    const Segment* recipient = firstOf(MailBlock::Recipient);
    const Segment* orderer = firstOf(MailBlock::Orderer);
    bool anyRecipient = false;
    for (const Segment& segment : segments_) {
        anyRecipient = anyRecipient || segment.block == MailBlock::Recipient;
    }
    // The recipient's block; else the orderer's (when the recipient's says it is the same,
    // is empty or missing); else the text outside the blocks.
    const Segment* chosen = &segments_.front();
    if (recipient && !recipient->destination.saysSameAsOrderer()) {
        chosen = recipient;
    } else if (orderer) {
        chosen = orderer;
        reading.recipientIsOrderer = anyRecipient;
    } else {
        reading.recipientIsOrderer = recipient != nullptr;
    }
    if (chosen->headed || chosen == &segments_.front()) {
        reading.order.destination = chosen->destination.destination();
    } else {
        DestinationBlock filled = chosen->destination;
        filled.fillGapsFrom(chosen->before);
        reading.order.destination = filled.destination();
    }
    reading.order.orderNumber = orderNumber_;
    return reading;
}

// Reads every line as one block, headings and all: for texts whose blocks gave nothing.
Destination readAsOneBlock(const CaptionedLines& lines) {
    DestinationBlock block;
    for (qsizetype at = 0; at < lines.lines().size(); ++at) {
        if (lines.lines().at(at).text.size() <= kLongestLine) {
            readIntoOneBlock(lines.captionAt(at), block);
        }
    }
    return block.destination();
}

OrderMailReading readLines(const CaptionedLines& lines) {
    MailReader reader;
    reader.read(lines);
    return reader.reading();
}

// The marks of a quoted line: ">", "> >", ">>" and the blank after them.
qsizetype quoteLength(QStringView text) {
    if (text.isEmpty() || (text.front() != u'>' && text.front() != u' ')) {
        return 0;
    }
    qsizetype end = 0;
    while (end < text.size() && (text.at(end) == u' ' || text.at(end) == u'>')) {
        ++end;
    }
    return text.first(end).contains(u'>') ? end : 0;
}

bool hasTextLine(const QList<MailLine>& lines) {
    for (const MailLine& line : lines) {
        if (!trimMailBlanks(line.text).isEmpty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString OrderMailReading::guidance() const {
    QStringList parts{u"メール読取で転送しました"_s};
    if (recipientIsOrderer) {
        parts.append(u"お届け先はご注文者と同じです"_s);
    }
    parts.append(notFound);
    return parts.join(u'　');
}

OrderMailReading readOrderMail(QStringView pasted) {
    const QList<MailLine> lines = mailLines(pasted);
    if (!hasTextLine(lines)) {
        OrderMailReading nothing;
        nothing.noText = true;
        return nothing;
    }
    // A reply's quotation of an earlier mail (the shop's signature among it) counts only when
    // the reply itself names no destination.
    const bool quotes = std::any_of(lines.begin(), lines.end(), [](const MailLine& line) {
        return quoteLength(line.text) > 0;
    });
    QList<MailLine> ownLines = lines;
    QList<MailLine> unquotedLines = lines;
    if (quotes) {
        ownLines.removeIf([](const MailLine& line) { return quoteLength(line.text) > 0; });
        for (MailLine& line : unquotedLines) {
            if (const qsizetype quote = quoteLength(line.text); quote > 0) {
                line = mailLine(QStringView(line.text).sliced(quote));
            }
        }
    }
    const CaptionedLines own(std::move(ownLines));
    // The reply and its quotations, their marks removed; without quotations, the reply itself.
    const std::optional<CaptionedLines> withQuotations =
        quotes ? std::optional<CaptionedLines>(std::move(unquotedLines)) : std::nullopt;
    const CaptionedLines& unquoted = withQuotations ? *withQuotations : own;
    OrderMailReading reading = readLines(own);
    Destination& found = reading.order.destination;
    if (found.add1.isEmpty() && found.name.isEmpty() && quotes) {
        reading = readLines(unquoted);
    }
    if (found.add1.isEmpty() && found.name.isEmpty()) {
        found = readAsOneBlock(unquoted);
        reading.recipientIsOrderer = false;
    }
    const std::pair<const QString&, QString> checks[] = {
        {found.zip, u"郵便番号が見つかりません"_s},
        {found.add1, u"住所が見つかりません"_s},
        {found.name, u"お名前が見つかりません"_s},
        {found.tel, u"電話番号が見つかりません"_s},
    };
    for (const auto& [field, missing] : checks) {
        if (field.isEmpty()) {
            reading.notFound.append(missing);
        }
    }
    return reading;
}

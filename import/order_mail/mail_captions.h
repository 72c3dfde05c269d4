#pragma once

#include <QString>
#include <QStringView>

#include "import/order_mail/mail_text.h"

/// The blocks of an order mail that hold a destination.
enum class MailBlock { None, Recipient, Orderer };

/// What a caption names.
enum class MailField {
    None,
    Name,
    FamilyName,
    GivenName,
    Reading,
    Company,
    Department,
    PostalCode,
    Prefecture,
    City,
    Address,
    Street,
    Building,
    Telephone,
    SpareTelephone,  ///< a second number (緊急連絡先): the telephone only when there is no other
    OrderNumber,
    Other,    ///< a caption of something else (mail address, fax number)
    Unknown,  ///< a caption this reader does not know ("支払方法：", "【配達メモ】")
};

/// One line read for its caption.
struct CaptionedLine {
    enum class Kind {
        Blank,
        Separator,     ///< a line of decoration only (----, ━━━, ＝＝＝)
        Signature,     ///< the line "--" before a mail's signature
        BlockHeading,  ///< a block's heading (【お届け先】), perhaps with a value after it
        OtherHeading,  ///< the heading of another part of the mail (【ご注文商品】)
        Field,         ///< a caption and its value (empty when it follows on the next lines)
        Plain,         ///< no caption: the value is the line itself
    };
    Kind kind = Kind::Blank;
    MailBlock block = MailBlock::None;  ///< the block of a heading, or of a caption's prefix
    MailField field = MailField::None;
    QString value;  ///< folded text, blanks and decorations around it removed
};

/// Reads a line's caption: the decorations before it (【, ■, ◆, ▽ …), a block word (お届け先,
/// ご注文者 …) and a field caption (お名前, 住所2, TEL …), a qualifier in brackets ((フリガナ),
/// (必須)), then the separators (：, :, 】, ], ）, blanks, tabs) before the value.
CaptionedLine readCaption(const MailLine& line);

/// The caption that the whole cell is, as a spreadsheet header names a column; Kind::Plain when
/// it is none.
CaptionedLine readHeaderCell(QStringView cell);

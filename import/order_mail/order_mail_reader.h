#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "import/order.h"

/// What the order-mail reader made of a pasted text.
struct OrderMailReading {
    /// The destination (and the order number, where the mail gives one); what was not found
    /// is empty.
    Order order;
    /// What was not found, as the guidance line says it: "郵便番号が見つかりません",
    /// "住所が見つかりません", "お名前が見つかりません", "電話番号が見つかりません".
    QStringList notFound;
    /// The recipient block said "the same as the orderer" (or was empty), so the orderer's
    /// block was read.
    bool recipientIsOrderer = false;
    /// The text held a recipient's block, an orderer's block (with something in it).
    bool recipientBlock = false;
    bool ordererBlock = false;
    /// The text held no line at all: nothing was read and the fields stay as they are.
    bool noText = false;

    /// The guidance line after a transfer by the reader: that it ran, and what it did not find.
    QString guidance() const;
};

/// Reads a pasted order mail, web-form text or spreadsheet row the way a person does: the
/// captions with their values on the same or the following lines, the recipient's block before
/// the orderer's, a whole confirmation mail around them, readings and honorifics left out,
/// digits and Latin letters half-width, the address split into the two 40-unit fields.
OrderMailReading readOrderMail(QStringView pasted);

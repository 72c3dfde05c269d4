#include "cli/transfer_postal.h"

#include "postal/postal_lookup.h"

using namespace Qt::Literals::StringLiterals;

QString postalCheckWord(const AddressIndex& index, const Destination& destination) {
    switch (
        checkPostalCodeOfLines(index, destination.zip, destination.add1, destination.add2).outcome) {
        case PostalCheck::Outcome::Agrees:
            return u"ok"_s;
        case PostalCheck::Outcome::Disagrees:
            return u"mismatch"_s;
        case PostalCheck::Outcome::UnknownCode:
            return u"unknown"_s;
        case PostalCheck::Outcome::NoCode:
        case PostalCheck::Outcome::NoAddress:
            break;
    }
    return u"none"_s;
}

// The added text starts with a comma, so the object must already have a field: {"zip":""} becomes
// {"zip":"","postal":"ok"}.
QByteArray withPostalField(QByteArray jsonLine, const QString& word) {
    // The line ends in "}\n"; the word is one of four plain ASCII words.
    jsonLine.chop(2);
    return jsonLine + ",\"postal\":\"" + word.toUtf8() + "\"}\n";
}

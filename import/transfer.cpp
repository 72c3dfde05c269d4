#include "import/transfer.h"

#include "import/count_word.h"
#include "import/label_trim.h"
#include "import/name_address.h"
#include "import/text_fold.h"
#include "import/zip_tel.h"
#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

const std::array<QStringView, 7> MailMarkList{u"@",    u".com", u".jp", u".co",
                                              u".org", u".ne",  u".net"};

namespace {

// The paste box also takes the two noncharacters U+FDD0 and U+FDD1 for paragraph breaks.
bool isLineEnd(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\u2028':
        case u'\u2029':
        case u'\uFDD0':
        case u'\uFDD1':
            return true;
        default:
            return false;
    }
}

// Only the empty lines at the end go; one between filled lines stays, so the rows keep their
// places.
QStringList withoutEmptyTail(const WorkLines& lines) {
    QStringList shown(lines.begin(), lines.end());
    while (!shown.isEmpty() && shown.back().isEmpty()) {
        shown.removeLast();
    }
    return shown;
}

}  // namespace

QStringList SplitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineEnd(text.at(i))) {
            continue;
        }
        lines.append(text.sliced(start, i - start).toString());
        // CR LF is one break; without this step it would add an empty line between the two
        // characters.
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    // The rest after the last break is a line even when empty: "a" with a line feed gives "a" and
    // "", and an empty text gives one empty line.
    lines.append(text.sliced(start).toString());
    return lines;
}

qsizetype MailMarks(QStringView text) {
    return CountWords(text, MailMarkList);
}

QStringList PackLines(const QStringList& lines) {
    QStringList packed;
    // The limit counts the lines as given, before any are dropped, so empty lines and mail
    // addresses use up places too.
    for (qsizetype i = 0; i < kExaminedLines && i < lines.size(); ++i) {
        const QString t = trimSpaceAndControls(lines.at(i)).toString();
        if (!t.isEmpty() && MailMarks(t) == 0) {
            packed.append(t);
        }
    }
    return packed;
}

QString noTextNotice() {
    return u"転送テキストがありません"_s;
}

TransferOutcome TransferText(QStringView pasteText, const WrapMeasure& measure) {
    TransferOutcome outcome;
    const QStringList packed = PackLines(SplitLines(pasteText));
    outcome.wrapBox = packed;
    while (outcome.wrapBox.size() < kWrapBoxRows) {
        outcome.wrapBox.append(QString());
    }
    const QStringList rows = WrapLines(packed, measure);
    // An early return here leaves pasteBox and the destination empty, while wrapBox already holds
    // its padded rows.
    if (rows.isEmpty()) {
        outcome.noText = true;
        return outcome;
    }

    WorkLines lines = TrimLabels(rows);
    for (QString& line : lines) {
        line = trimSpaceAndControls(line).toString();
    }
    OneLine(lines);
    // Copied before the second trim and the two passes, so nothing they do to the work lines shows
    // in the paste box.
    outcome.pasteBox = withoutEmptyTail(lines);

    for (QString& line : lines) {
        line = trimSpaceAndControls(line).toString();
    }
    const ZipTel zipTel = ZipTelPass(lines);
    const NameAddress nameAddress = NameAddrPass(lines);

    Destination& fields = outcome.destination;
    fields.zip = ZenToHan(zipTel.zip);
    // Both parts are trimmed before joining, so no blank from their ends comes between prefecture
    // and address.
    fields.add1 = trimSpaceAndControls(nameAddress.pref).toString() +
                  trimSpaceAndControls(nameAddress.addr1).toString();
    fields.add2 = nameAddress.addr2;
    fields.name = nameAddress.name;
    fields.tel = ZenToHan(zipTel.tel);
    return outcome;
}

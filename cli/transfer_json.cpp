#include "cli/transfer_json.h"

#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar kFormFeed = u'\f';

QString jsonString(QStringView text) {
    QString quoted = u"\""_s;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'"':
                quoted += u"\\\""_s;
                break;
            case u'\\':
                quoted += u"\\\\"_s;
                break;
            case u'\n':
                quoted += u"\\n"_s;
                break;
            case u'\r':
                quoted += u"\\r"_s;
                break;
            case u'\t':
                quoted += u"\\t"_s;
                break;
            default:
                // Control characters, and the two separators that break lines in script texts.
                if (c.unicode() < 0x20 || c.unicode() == u'\u2028' || c.unicode() == u'\u2029') {
                    quoted += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
                } else {
                    quoted += c;
                }
        }
    }
    quoted += u'"';
    return quoted;
}

}  // namespace

QStringList SplitOrderTexts(QStringView input) {
    QStringList texts;
    QStringList lines;
    for (QStringView line : input.split(u'\n')) {
        // The CR goes before the form feed test, so separators are recognised in CRLF input too.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        // A form feed beside other characters does not separate; it stays in the text.
        if (line.size() == 1 && line.front() == kFormFeed) {
            texts.append(lines.join(u'\n'));
            lines.clear();
        } else {
            lines.append(line.toString());
        }
    }
    const QString last = lines.join(u'\n');
    // "A", a form feed line and a final line break leave an empty last part, which is dropped,
    // giving one text.
    if (texts.isEmpty() || !trimSpaceAndControls(last).isEmpty()) {
        texts.append(last);
    }
    return texts;
}

QByteArray TransferJsonLine(const TransferOutcome& outcome, const QString& warning) {
    const Destination& fields = outcome.destination;
    QStringList memo;
    for (const QString& line : outcome.pasteBox) {
        memo.append(jsonString(line));
    }
    const QString message = outcome.noText ? jsonString(noTextNotice()) : u"null"_s;
    // All eight values are filled in by one arg call, so a "%1" inside an address is not replaced.
    const QString json =
        u"{\"zip\":%1,\"add1\":%2,\"add2\":%3,\"name\":%4,\"tel\":%5,"
        u"\"warning\":%6,\"memo\":[%7],\"message\":%8}\n"_s.arg(
            jsonString(fields.zip), jsonString(fields.add1), jsonString(fields.add2),
            jsonString(fields.name), jsonString(fields.tel), jsonString(warning), memo.join(u','),
            message);
    return json.toUtf8();
}

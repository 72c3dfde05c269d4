#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Characters that reorder the text around them on the screen.
bool isBidiControl(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString escapedControls(QStringView text, bool keepLineBreaks) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\n' && keepLineBreaks) {
            shown += qc;
        } else if (isControl(c)) {
            shown += u"\\x%1"_s.arg(uint(c), 2, 16, QChar(u'0'));
        } else if (isBidiControl(c)) {
            shown += u"\\u%1"_s.arg(uint(c), 4, 16, QChar(u'0'));
        } else {
            shown += qc;
        }
    }
    return shown;
}

QString quotedValue(QStringView value) {
    if (value.size() <= kQuotedLength) {
        return escapedControls(value, false);
    }
    qsizetype cut = kQuotedLength;
    // A character outside the basic plane is kept whole or not at all.
    if (value.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return escapedControls(value.first(cut), false) + u'…';
}

QString quotedValues(const QStringList& values, QStringView open, QStringView close,
                     QStringView separator) {
    QStringList quoted;
    for (qsizetype i = 0; i < values.size() && i < kQuotedValues; ++i) {
        quoted.append(open.toString() + quotedValue(values.at(i)) + close.toString());
    }
    QString list = quoted.join(separator);
    if (values.size() > kQuotedValues) {
        list += u" ほか %1 件"_s.arg(values.size() - kQuotedValues);
    }
    return list;
}

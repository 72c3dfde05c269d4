#include "import/order_mail/mail_text.h"

#include "import/transfer.h"

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isHyphenLookAlike(QChar c) {
    static constexpr QStringView kLookAlikes = u"ーｰ−‐‑―–—─﹣";
    return kLookAlikes.contains(c);
}

// Full-width digits, Latin letters and "－".
char16_t foldedDigitOrLatin(char16_t u) {
    if ((u >= u'０' && u <= u'９') || (u >= u'Ａ' && u <= u'Ｚ') || (u >= u'ａ' && u <= u'ｚ') ||
        u == u'－') {
        // Full-width ASCII lies 0xFEE0 above plain ASCII: U+FF11 less 0xFEE0 is U+0031, the digit
        // 1.
        return char16_t(u - 0xFEE0);
    }
    return u;
}

// One pass: a lone surrogate becomes U+FFFD, a control character other than the tab a blank,
// and the full-width digits and Latin letters are folded.
QString sanitizedAndFolded(QStringView text) {
    QString clean(text.size(), Qt::Uninitialized);
    QChar* out = clean.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out[i] = c;
            out[i + 1] = text.at(i + 1);
            ++i;
        } else if (c.isSurrogate()) {
            out[i] = QChar::ReplacementCharacter;
        } else if ((c.unicode() < u' ' && c != u'\t') || c.unicode() == 0x7F) {
            out[i] = u' ';
        } else {
            out[i] = QChar(foldedDigitOrLatin(c.unicode()));
        }
    }
    return clean;
}

// A hyphen look-alike between two digits is a hyphen: 03ー1234.
void joinDigitHyphens(QString& folded) {
    for (qsizetype i = 1; i + 1 < folded.size(); ++i) {
        if (isAsciiDigit(folded.at(i - 1)) && isAsciiDigit(folded.at(i + 1)) &&
            isHyphenLookAlike(folded.at(i))) {
            folded[i] = u'-';
        }
    }
}

QString captionKey(QStringView folded) {
    QString key(folded.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const char16_t u = folded.at(i).unicode();
        if (u >= u'\uFF01' && u <= u'\uFF5E') {
            key[i] = QChar(char16_t(u - 0xFEE0));
        } else if (u == u'\u3000') {
            key[i] = u' ';
        } else {
            key[i] = folded.at(i);
        }
    }
    return key;
}

}  // namespace

QString foldDigitsAndLatin(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        folded[i] = QChar(foldedDigitOrLatin(text.at(i).unicode()));
    }
    joinDigitHyphens(folded);
    return folded;
}

MailLine mailLine(QStringView line) {
    QString text = sanitizedAndFolded(line);
    joinDigitHyphens(text);
    QString key = captionKey(text);
    // A tab separates cells and captions; inside a value it is a blank.
    text.replace(u'\t', u' ');
    return {std::move(text), std::move(key)};
}

QList<MailLine> mailLines(QStringView pasted) {
    QList<MailLine> lines;
    for (const QString& line : SplitLines(pasted)) {
        lines.append(mailLine(line));
    }
    return lines;
}

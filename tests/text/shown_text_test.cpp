// Outside text as messages show it: control characters escaped, long values cut.
#include <gtest/gtest.h>

#include "tests/support/qstring_printer.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ShownTextTest, ControlCharactersAndBidiOverridesAreEscaped) {
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {u"東京都千代田区　1-1"_s, u"東京都千代田区　1-1"_s},
        {u"\x1b]0;title\x07\x1b[2J"_s, u"\\x1b]0;title\\x07\\x1b[2J"_s},
        {u"a\x7f\u0085\u009bb"_s, u"a\\x7f\\x85\\x9bb"_s},
        {u"\u202eabc\u202c \u2066x\u2069"_s, u"\\u202eabc\\u202c \\u2066x\\u2069"_s},
        {u"tab\there\r\n"_s, u"tab\\x09here\\x0d\\x0a"_s},
        {QString(QChar(u'\0')) + u"end"_s, u"\\x00end"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedControls(c.text, false), c.shown);
        EXPECT_EQ(quotedValue(c.text), c.shown);
    }
    // A message keeps its own line breaks; its other controls are escaped all the same.
    EXPECT_EQ(escapedControls(u"1 行目\n\x1b[2J\r2 行目"_s, true),
              u"1 行目\n\\x1b[2J\\x0d2 行目"_s);
}

TEST(ShownTextTest, LongValuesAreCutAndLongListsCounted) {
    EXPECT_EQ(quotedValue(QString(60, u'あ')), QString(60, u'あ'));
    EXPECT_EQ(quotedValue(QString(50'000, u'あ')), QString(60, u'あ') + u"…"_s);
    // A character beyond the basic plane is not cut in half.
    const QString wide = QString(59, u'a') + u"𠮷𠮷"_s;
    EXPECT_EQ(quotedValue(wide), QString(59, u'a') + u"…"_s);
    // The cut comes first: escapes do not eat into the length.
    EXPECT_EQ(quotedValue(QString(70, u'\x1b')), u"\\x1b"_s.repeated(60) + u"…"_s);

    QStringList headers;
    for (int i = 0; i < 100'000; ++i) {
        headers.append(u"列%1"_s.arg(i));
    }
    const QString list = quotedValues(headers, u"「", u"」", u"、");
    EXPECT_TRUE(list.startsWith(u"「列0」、「列1」、"_s));
    EXPECT_TRUE(list.endsWith(u"「列19」 ほか 99980 件"_s)) << list.toStdString();
    EXPECT_EQ(quotedValues({u"a"_s, u"b"_s}, {}, {}, u"、"), u"a、b"_s);
}

}  // namespace

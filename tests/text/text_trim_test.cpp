#include <gtest/gtest.h>

#include "text/text_trim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The same texts under every trimming rule, side by side: a rule used where another belongs
// shows as a wrong column.
TEST(TextTrim, EachRuleRemovesOnlyWhatItNames) {
    const struct {
        QString text;
        QString spaceAndControls;  // trimSpaceAndControls
        QString leftOnly;          // TrimLeftSpaceAndControls
        QString blanks;            // TrimBlanks
        QString blanksAndControls;
        QString mailBlanks;
    } cases[] = {
        {u" \t山田\u3000 "_s, u"山田\u3000"_s, u"山田\u3000 "_s, u"山田"_s, u"山田"_s, u"山田"_s},
        {u"\u3000\t山田\r\n"_s, u"\u3000\t山田"_s, u"\u3000\t山田\r\n"_s, u"\t山田"_s, u"山田"_s,
         u"山田\r\n"_s},
        {u"\u0001a b\u001f"_s, u"a b"_s, u"a b\u001f"_s, u"a b"_s, u"a b"_s, u"\u0001a b\u001f"_s},
        {u"\u3000 \u3000"_s, u"\u3000 \u3000"_s, u"\u3000 \u3000"_s, u""_s, u""_s, u""_s},
        {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimSpaceAndControls(c.text).toString(), c.spaceAndControls)
            << qPrintable(c.text);
        EXPECT_EQ(TrimLeftSpaceAndControls(c.text), c.leftOnly) << qPrintable(c.text);
        EXPECT_EQ(TrimBlanks(c.text), c.blanks) << qPrintable(c.text);
        EXPECT_EQ(trimBlanksAndControls(c.text).toString(), c.blanksAndControls)
            << qPrintable(c.text);
        EXPECT_EQ(trimMailBlanks(c.text).toString(), c.mailBlanks) << qPrintable(c.text);
    }
}

}  // namespace

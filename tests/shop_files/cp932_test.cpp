#include <gtest/gtest.h>

#include "shop_files/cp932.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

TEST(Cp932, EncodesAsWindowsDoesWithQuestionMarksForTheRest) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {u"ABC\\~ "_s, "ABC\\~ "},
        {u"東京"_s, hex("938c8b9e")},
        {u"～〜"_s, hex("81608160")},  // full-width tilde and wave dash
        {u"－−"_s, hex("817c817c")},   // full-width hyphen-minus and minus sign
        {u"①髙"_s, hex("8740fbfc")},   // NEC and IBM extensions
        {u"‖¢£¬"_s, hex("81618191819281ca")},
        {u"¥—"_s, hex("5c815c")},
        {u"ｱｰ"_s, hex("b1b0")},                   // half-width katakana: one byte each
        {u"ソ表ー"_s, hex("835c955c815b")},       // trail bytes that look like \ and [
        {u"é𠮷😀"_s, "???"},                       // a surrogate pair is one code point
        {QString(QChar(0xD800)) + u"a"_s, "?a"},  // a lone surrogate
        {QString(QChar(0xFFFD)), "?"},
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp932(c.text).toHex(), c.bytes.toHex()) << c.text.toStdString();
    }
}

TEST(Cp932, DecodesAndMarksInvalidBytesWithoutLosingWhatFollows) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {hex("8740fbfc8160817c"), u"①髙～－"_s},
        {hex("b1835c"), u"ｱソ"_s},
        {hex("5c3530305c"), u"¥500¥"_s},  // the yen sign, not a trail byte as in ソ above
        {"A\x80"
         "B",
         u"A\uFFFDB"_s},
        {"\x81 x", u"\uFFFD x"_s},  // a lead byte without a valid trail byte
        {"ok\x81", u"ok\uFFFD"_s},  // cut off at the end
        {"\xff\xfe", u"\uFFFD\uFFFD"_s},
        {QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString()},
        {QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromCp932(c.bytes), c.text) << c.bytes.toHex().toStdString();
    }
}

TEST(Cp932, EveryTwoByteSequenceSettlesAfterOneRoundTrip) {
    // Duplicates of the NEC and IBM rows may encode back to their twin, but the text they stand
    // for must come back unchanged, and no sequence may upset the decoder.
    int characters = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const QString text = fromCp932(QByteArrayView(pair, 2));
            ASSERT_GE(text.size(), 1);
            ASSERT_LE(text.size(), 2);
            if (text.size() == 1 && text != u"\uFFFD"_s) {
                ++characters;
                EXPECT_EQ(fromCp932(toCp932(text)), text) << lead << ' ' << trail;
            }
        }
    }
    EXPECT_GT(characters, 7000);
}

TEST(Cp932, EveryBmpCharacterEncodesToAQuestionMarkOrComesBack) {
    for (char16_t unit = 1; unit != 0; ++unit) {
        if (QChar::isSurrogate(unit) || unit == 0xFFFD) {
            continue;
        }
        const QString text(QChar{unit});
        const QByteArray bytes = toCp932(text);
        if (bytes != "?" || unit == u'?') {
            ASSERT_LE(bytes.size(), 2);
            // Best-fit characters come back as their Windows form, which then stays.
            const QString back = fromCp932(bytes);
            EXPECT_EQ(toCp932(back), bytes) << int(unit);
        }
    }
}

}  // namespace

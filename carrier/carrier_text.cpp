#include "carrier/carrier_text.h"

#include <array>

#include "import/text_fold.h"
#include "shop_files/cp932.h"

namespace {

struct Substitute {
    char32_t from;
    QStringView to;
};

// Characters of names and addresses that code page 932 (or only Unicode) has and the label
// systems do not, with the form people write for them where the set lacks the variant.
constexpr std::array<Substitute, 19> kSubstitutes{{
    {U'\U00009AD9', u"高"},  // 髙
    {U'\U0000FA11', u"崎"},  // 﨑
    {U'\U00020BB7', u"吉"},  // 𠮷
    {U'\U00020B9F', u"叱"},  // 𠮟
    {U'\U00005FB7', u"徳"},  // 德
    {U'\U00006FF5', u"浜"},  // 濵
    {U'\U00007028', u"瀬"},  // 瀨
    {U'\U00006801', u"柳"},  // 栁
    {U'\U00006852', u"桑"},  // 桒
    {U'\U0000FA10', u"塚"},  // 塚
    {U'\U0000F9DC', u"隆"},  // 隆
    {U'\U0000FA12', u"晴"},  // 晴
    {U'\U0000FA19', u"神"},  // 神
    {U'\U0000FA1B', u"福"},  // 福
    {U'\U00003231', u"（株）"},  // ㈱
    {U'\U00003232', u"（有）"},  // ㈲
    {U'\U00003239', u"（代）"},  // ㈹
    {U'\U00002116', u"Ｎｏ．"},  // №
    {U'\U00002121', u"ＴＥＬ"},  // ℡
}};

bool isHalfWidthKana(char32_t c) {
    return c >= 0xFF61 && c <= 0xFF9F;
}

// The lead bytes of code page 932's JIS X 0208 rows: 1 to 8 (symbols, kana, Greek, Cyrillic,
// box lines) and 16 to 84 (the kanji of levels 1 and 2). Row 13 (0x87: ①, ㈱) and 89 to 92
// (0xED, 0xEE) are NEC's, 0xF0 to 0xF9 the user's and 0xFA to 0xFC IBM's.
bool isJisLeadByte(unsigned char lead) {
    return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) ||
           (lead >= 0xE0 && lead <= 0xEA);
}

}  // namespace

bool inCharset(char32_t c, CarrierCharset charset) {
    if (c >= 0x20 && c < 0x7F) {
        return true;
    }
    if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    const QString text = QString::fromUcs4(&c, 1);
    const QByteArray bytes = toCp932(text);
    if (bytes == "?") {
        return false;
    }
    if (charset == CarrierCharset::Cp932 || isHalfWidthKana(c) || bytes.size() == 1) {
        return true;
    }
    return bytes.size() == 2 && isJisLeadByte(static_cast<unsigned char>(bytes.at(0)));
}

QStringView commonSubstitute(char32_t c) {
    for (const Substitute& s : kSubstitutes) {
        if (s.from == c) {
            return s.to;
        }
    }
    return {};
}

int widthUnits(QStringView text) {
    int units = 0;
    forEachCodePoint(text, [&units](char32_t c, qsizetype, qsizetype) {
        const bool single = c < 0x80 || isHalfWidthKana(c) || c == 0xA5 || c == 0x203E;
        units += single ? 1 : 2;
    });
    return units;
}

QString widenHalfWidthKana(QStringView text) {
    QString wide;
    wide.reserve(text.size());
    qsizetype run = -1;
    const auto endRun = [&](qsizetype at) {
        if (run >= 0) {
            // Compatibility composition joins ｶﾞ into ガ; it is applied to the kana alone, since
            // elsewhere it would also change ① or ㈱.
            wide += text.sliced(run, at - run).toString().normalized(QString::NormalizationForm_KC);
            run = -1;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isHalfWidthKana(text.at(i).unicode())) {
            if (run < 0) {
                run = i;
            }
            continue;
        }
        endRun(i);
        wide += text.at(i);
    }
    endRun(text.size());
    return wide;
}

QString toFullWidth(QStringView text) {
    QString wide;
    wide.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ') {
            wide += QChar(0x3000);
        } else if (u > 0x20 && u < 0x7F) {
            wide += QChar(char16_t(u - 0x20 + 0xFF00));
        } else {
            wide += c;
        }
    }
    return widenHalfWidthKana(wide);
}

QString toHalfWidth(QStringView text) {
    return ZenToHan(text);
}

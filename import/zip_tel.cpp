#include "import/zip_tel.h"

#include "import/count_word.h"
#include "text/text_trim.h"

const std::array<QStringView, 22> DigitCharacters{
    u"0",  u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"-",
    u"０", u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９", u"－",
};

namespace {

constexpr qsizetype kPostalCodeLength = 8;
constexpr qsizetype kLongestRest = 80;
constexpr qsizetype kShortestRest = 7;
constexpr qsizetype kShortestTelephone = 11;

}  // namespace

ZipTelVerdict ZipTelCheck(QStringView text) {
    const QStringView t = trimSpaceAndControls(text);
    const qsizetype digits = CountWords(t, DigitCharacters);
    const qsizetype others = t.size() - digits;
    // The place of the hyphen is not looked at: "123-4567" passes, and so does "12345678".
    if (t.size() == kPostalCodeLength && others == 0) {
        return ZipTelVerdict::PostalCode;
    }
    // "03-1234-5678" has 12 characters and no others, so it passes; "(03)1234-5678" has two
    // others, the brackets, and does not.
    if (t.size() >= kShortestTelephone && others <= 1) {
        return ZipTelVerdict::Telephone;
    }
    return ZipTelVerdict::None;
}

void OneLine(WorkLines& lines) {
    for (qsizetype k = 0; k < kWorkLineCount; ++k) {
        const QString& s = lines[k];
        // The check trims the head, so a line with a leading blank is not split: " 123-456" trims
        // to 7 characters.
        const QString head = s.left(kPostalCodeLength);
        QString rest = s.mid(kPostalCodeLength, kLongestRest);
        if (ZipTelCheck(head) != ZipTelVerdict::PostalCode || rest.size() < kShortestRest) {
            continue;
        }
        // The cut after 88 code units must not leave half of a surrogate pair behind.
        const qsizetype cut = kPostalCodeLength + kLongestRest;
        if (s.size() > cut && s.at(cut).isLowSurrogate() && rest.back().isHighSurrogate()) {
            rest.chop(1);
        }
        // s refers to this same line, so head and rest had to be copied out before it is
        // overwritten.
        lines[k] = head;
        // The search starts below k, so the outer loop comes to the moved rest later and checks it
        // like any other line.
        for (qsizetype j = k + 1; j < kWorkLineCount; ++j) {
            if (trimSpaceAndControls(lines[j]).isEmpty()) {
                lines[j] = rest;
                break;
            }
        }
    }
}

ZipTel ZipTelPass(WorkLines& lines) {
    ZipTel found;
    for (QString& line : lines) {
        const QString t = trimSpaceAndControls(line).toString();
        switch (ZipTelCheck(t)) {
            case ZipTelVerdict::PostalCode:
                if (found.zip.isEmpty()) {
                    found.zip = t;
                }
                line.clear();
                break;
            case ZipTelVerdict::Telephone:
                if (found.tel.isEmpty()) {
                    found.tel = t;
                }
                line.clear();
                break;
            case ZipTelVerdict::None:
                break;
        }
    }
    return found;
}

// Arbitrary bytes as a code page 932 text and as an INI file: nothing may crash, decoding must
// settle after one round trip, and a value set in any file must read back as it was set while
// the rest of the file keeps its bytes.
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "shop_files/cp932.h"
#include "shop_files/ini_document.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Characters that matter to the INI rules, all of which code page 932 can hold and give back
// (a backslash comes back as the yen sign, which its byte 0x5C stands for in these files).
constexpr std::array<char16_t, 16> kValueAlphabet{u' ',  u'"',  u'\'', u'=',  u'[',  u']',
                                                  u';',  u'a',  u'\t', u'ア', u'表', u'ー',
                                                  u'　', u'０', u'¥',  u'$'};

QString valueFrom(QByteArrayView bytes) {
    QString value;
    for (const char byte : bytes.first(std::min<qsizetype>(bytes.size(), 64))) {
        value += QChar(kValueAlphabet[static_cast<unsigned char>(byte) % kValueAlphabet.size()]);
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString text = fromCp932(bytes);
    require(text.size() <= bytes.size());
    const QString settled = fromCp932(toCp932(text));
    require(fromCp932(toCp932(settled)) == settled);

    IniDocument document = IniDocument::fromCp932(bytes);
    for (const QStringView key : {u"E_AD1", u"ComboBox_SEL", u"PrnNoIndex"}) {
        for (const QStringView section : {u"rv_Lbl_Postprn", u"長３封筒(横)"}) {
            if (const auto value = document.value(section, key)) {
                require(value->size() <= kIniValueLimit);
                (void)parseIniInteger(*value);
            }
        }
    }

    const QString value = valueFrom(bytes);
    document.setValue(u"rv_Lbl_Postprn", u"E_AD1", value);
    document.setValue(u"長３封筒(横)", u"PrnNoIndex", value);
    const QByteArray written = document.toCp932();
    const IniDocument reread = IniDocument::fromCp932(written);
    require(reread.value(u"rv_Lbl_Postprn", u"e_ad1") == value);
    require(reread.value(u" 長３封筒(横) ", u"PRNNOINDEX") == value);
    require(reread.toCp932() == written);
    return 0;
}

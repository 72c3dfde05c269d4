#include "shop_files/cp932_system.h"

#include <iconv.h>
#include <QtGlobal>
#include <cerrno>

#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kUtf16 = "UTF-16LE";
constexpr const char* kUtf32 = "UTF-32LE";
#else
constexpr const char* kUtf16 = "UTF-16BE";
constexpr const char* kUtf32 = "UTF-32BE";
#endif

// One of glibc's converters. Opening one costs far more than a conversion, so each direction is
// opened once per thread and reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw AppError(u"文字コード CP932 の変換を使用できません"_s);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at a sequence it cannot convert.
    bool convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
        char* input = const_cast<char*>(in);
        const size_t result = iconv(handle_, &input, &inLeft, &out, &outLeft);
        in = input;
        return result != static_cast<size_t>(-1);
    }
    void reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t handle_;
};

Converter& encoder() {
    thread_local Converter converter("CP932", kUtf32);
    converter.reset();
    return converter;
}

Converter& decoder() {
    thread_local Converter converter(kUtf16, "CP932");
    converter.reset();
    return converter;
}

}  // namespace

namespace cp932_system {

bool appendEncoded(char32_t codePoint, QByteArray& bytes) {
    Converter& converter = encoder();
    const char* in = reinterpret_cast<const char*>(&codePoint);
    size_t inLeft = sizeof codePoint;
    char encoded[8];
    char* out = encoded;
    size_t outLeft = sizeof encoded;
    if (!converter.convert(in, inLeft, out, outLeft) || inLeft != 0) {
        return false;
    }
    bytes.append(encoded, out - encoded);
    return true;
}

QString decode(QByteArrayView bytes) {
    // A byte gives at most one UTF-16 code unit (a character or U+FFFD); the buffer still grows
    // if the converter ever asks for more.
    QString text(bytes.size() + 1, Qt::Uninitialized);
    qsizetype produced = 0;
    const char* in = bytes.data();
    size_t inLeft = static_cast<size_t>(bytes.size());
    Converter& converter = decoder();
    while (inLeft > 0) {
        char* const begin = reinterpret_cast<char*>(text.data() + produced);
        char* out = begin;
        size_t outLeft = static_cast<size_t>(text.size() - produced) * sizeof(char16_t);
        const bool done = converter.convert(in, inLeft, out, outLeft);
        produced += (out - begin) / static_cast<qsizetype>(sizeof(char16_t));
        if (done) {
            break;
        }
        if (errno == E2BIG || produced == text.size()) {
            text.resize(text.size() * 2);
            continue;
        }
        // An invalid or cut-off sequence: mark it and go on after its first byte.
        converter.reset();
        text[produced++] = QChar(kReplacement);
        ++in;
        --inLeft;
    }
    text.truncate(produced);
    return text;
}

}  // namespace cp932_system

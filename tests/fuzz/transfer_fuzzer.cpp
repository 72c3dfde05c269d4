// The whole transfer from pasted text, with the wrapping box's font advances, on any UTF-16
// text: lone surrogates, control characters and very long lines included. It must not crash,
// must leave at most seven lines, and the postal code and telephone must end half-width.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "import/text_fold.h"
#include "import/transfer.h"
#include "import/work_lines.h"
#include "print/font_substitutions.h"
#include "print/wrap_box_measure.h"

// Fontconfig, FreeType and Qt's font cache keep what they load until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libQt6Gui.so\n";
}

namespace {

void ignoreQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The wrapping box's font, each code point measured once and its advances summed. Shaping
// every random line afresh made each run pay for font fallback lookups; the transfer's rules
// only need a width that grows with the text, and these are the box's own advances.
class SummedAdvances {
public:
    SummedAdvances() : metrics_(wrapBoxFont()), advances_(kCodePoints, kUnknown) {
        measure_.textWidth = [this](QStringView text) { return width(text); };
        measure_.rowWidth = WrapBoxMeasure().measure().rowWidth;
    }

    const WrapMeasure& measure() const { return measure_; }

private:
    static constexpr char32_t kCodePoints = 0x110000;
    static constexpr float kUnknown = -1;

    qreal width(QStringView text) {
        qreal sum = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            qsizetype units = 1;
            char32_t codePoint = c.unicode();
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
                units = 2;
            }
            float& advance = advances_[codePoint];
            if (advance == kUnknown) {
                advance = float(metrics_.horizontalAdvance(text.sliced(i, units).toString()));
            }
            sum += advance;
            i += units - 1;
        }
        return sum;
    }

    QFontMetricsF metrics_;
    std::vector<float> advances_;
    WrapMeasure measure_;
};

// The measure needs Qt Gui with the program's fonts; nothing needs a screen.
const WrapMeasure& wrapBoxMeasure() {
    static int argc = 1;
    static char name[] = "transfer_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Notes about fonts lacking a script would drown the fuzzer's own output.
        qInstallMessageHandler(ignoreQtMessages);
        auto* app = new QGuiApplication(argc, argv);
        installFontSubstitutions();
        return app;
    }();
    static SummedAdvances advances;
    Q_UNUSED(application);
    return advances.measure();
}

bool hasFullWidthForm(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0xFF01 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6) || u == 0x3000) {
            return true;
        }
    }
    return ZenToHan(text) != text;
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);

    const TransferOutcome outcome = TransferText(text, wrapBoxMeasure());

    require(outcome.pasteBox.size() <= kWorkLineCount);
    require(outcome.wrapBox.size() >= 16);
    const Destination& fields = outcome.destination;
    require(!hasFullWidthForm(fields.zip));
    require(!hasFullWidthForm(fields.tel));
    if (outcome.noText) {
        require(outcome.pasteBox.isEmpty());
        require(fields.zip.isEmpty() && fields.add1.isEmpty() && fields.name.isEmpty());
    }
    return 0;
}

// Drives the numeric value model with arbitrary UTF-16 text and edit operations, and checks after
// every operation that the value is a value text and the display is built from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "text/num_value_model.h"

namespace {

// The model's measuring function gives every UTF-16 code unit this width, so results depend on the
// input bytes alone and no font is needed.
constexpr int kCharWidth = 7;
// The number of cases in apply(), 0 to 21. A new case is not reached until this is raised.
constexpr int kOperations = 22;

// Hands out the fuzzer's bytes front to back without owning them. Past the end byte() returns 0,
// so an operation whose arguments are cut off still runs with zeros.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A length byte, then that many UTF-16 code units (unpaired surrogates included).
    QString text() {
        const int length = byte() % 24;
        QString text;
        for (int i = 0; i < length && !atEnd(); ++i) {
            // The low byte comes first: 0x42 0x30 gives U+3042. Reading it in its own statement
            // fixes the order, since the operands of | may be evaluated in either order.
            const uint8_t low = byte();
            text.append(QChar(char16_t(low | (byte() << 8))));
        }
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// ASCII digits only; QChar::isDigit() would also accept full-width and other digits.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An optional "-" first, then digits with at most one "." among or after them.
bool isValueText(const QString& text) {
    // The text is valid when the scan reaches its end. "", "-" and "5." pass; ".5" fails because a
    // point needs a digit before it, and "1.2.3" stops at the second point.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digitsFrom = i;
    while (i < text.size() && isDigit(text.at(i))) {
        ++i;
    }
    if (i < text.size() && text.at(i) == u'.' && i > digitsFrom) {
        ++i;
        while (i < text.size() && isDigit(text.at(i))) {
            ++i;
        }
    }
    return i == text.size();
}

// Rebuilding the display from the text and the current format catches a setter that changes one
// and leaves ValText() stale. The operation is -1 for the check made before any operation.
void check(const NumValueModel& model, int operation) {
    const bool valid = isValueText(model.Text());
    const bool shown = model.ValText() == MakeValText(model.Text(), model.format());
    if (!valid || !shown) {
        std::fprintf(stderr, "after operation %d: Text '%s', ValText '%s'\n", operation,
                     qUtf8Printable(model.Text()), qUtf8Printable(model.ValText()));
        std::abort();
    }
    // Reached for their own sake: they must not fail on any value.
    static_cast<void>(model.CaretOffset());
    static_cast<void>(model.ClipboardText());
}

// Each case takes its own arguments from the input, so the operation decides how many bytes are
// used before the next one is picked.
void apply(NumValueModel& model, int operation, Input& in) {
    switch (operation) {
        case 0:
            model.setText(in.text());
            break;
        case 1:
            model.InputNumber(QChar(char16_t(u'0' + in.byte() % 10)));
            break;
        case 2:
            model.InputPoint();
            break;
        case 3:
            model.InputMinus();
            break;
        case 4:
            model.DeleteLast();
            break;
        case 5:
            model.Clear();
            break;
        case 6:
            model.SelectAll();
            break;
        case 7:
            model.ClearSelect();
            break;
        case 8:
            model.Paste(in.text());
            break;
        case 9:
            model.Undo();
            break;
        case 10:
            // Gives -2 to 11, so negative lengths and zero are tried as well; the decimal length
            // below runs from -2 to 5.
            model.setIntegerLength(in.byte() % 14 - 2);
            break;
        case 11:
            model.setDecimalLength(in.byte() % 8 - 2);
            break;
        case 12:
            model.setMinus(!model.Minus());
            break;
        case 13:
            model.setComma(!model.Comma());
            break;
        case 14:
            model.setDecimalFixed(!model.DecimalFixed());
            break;
        case 15:
            model.setLeftMark(in.text());
            break;
        case 16:
            model.setRightMark(in.text());
            break;
        case 17:
            model.DropLoneMinus();
            break;
        case 18:
            model.ClearUndo();
            break;
        case 19:
            model.setReadOnly(!model.ReadOnly());
            break;
        case 20:
            model.setClientWidth(in.byte() * 2);
            break;
        // Unlike case 1, this can pass InputNumber() a character that is no digit. The rest of the
        // text is read and dropped.
        case 21: {
            const QString typed = in.text();
            if (!typed.isEmpty()) {
                model.InputNumber(typed.at(0));
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    NumValueModel model(
        [](const QString& line) { return static_cast<int>(line.size()) * kCharWidth; });
    // Widths run from 0 to 510 in steps of 2; at 7 per character the widest holds 72 characters.
    model.setClientWidth(in.byte() * 2);
    check(model, -1);
    while (!in.atEnd()) {
        // The remainder maps any byte to a case: 23 becomes 1, a typed digit. Each round uses at
        // least this byte, so the loop ends.
        const int operation = in.byte() % kOperations;
        apply(model, operation, in);
        check(model, operation);
    }
    return 0;
}

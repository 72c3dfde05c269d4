#include <gtest/gtest.h>

#include "text/num_value_model.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every character is 10 pixels wide, so a width in characters reads easily in the tables.
constexpr int kCharWidth = 10;

int tenPixelsEach(const QString& line) {
    return static_cast<int>(line.size()) * kCharWidth;
}

// A field whose display has room for `characters` characters.
NumValueModel fieldWithRoomFor(int characters) {
    NumValueModel model(tenPixelsEach);
    model.setFrame(2);
    model.setClientWidth(characters * kCharWidth + 2 + 2 + 2 * 2);
    return model;
}

struct EditCase {
    const char* name;
    const char16_t* text = u"";  ///< the value before typing, assigned
    bool selected = false;       ///< everything selected before typing
    const char16_t* keys = u"";  ///< typed in turn: digits, ".", "-", and "<" for Backspace
    const char16_t* expected = u"";
    NumEditResult lastResult = NumEditResult::Changed;
    bool modified = true;
    const char16_t* undoBuffer = nullptr;  ///< checked when given
    bool selectedAfter = false;
    int room = 40;  ///< characters the display may take
    int integerLength = 9;
    int decimalLength = 3;
    bool minus = true;
    bool readOnly = false;
};

NumEditResult type(NumValueModel& model, QChar key) {
    if (key == u'<') {
        return model.DeleteLast();
    }
    if (key == u'.') {
        return model.InputPoint();
    }
    if (key == u'-') {
        return model.InputMinus();
    }
    return model.InputNumber(key);
}

const EditCase kEditCases[] = {
    {.name = "digits append", .text = u"12", .keys = u"34", .expected = u"1234"},
    {.name = "zero into zero commits again", .text = u"0", .keys = u"0", .expected = u"0"},
    {.name = "digit replaces a lone zero", .text = u"0", .keys = u"5", .expected = u"5"},
    {.name = "tenth integer digit refused",
     .text = u"123456789",
     .keys = u"0",
     .expected = u"123456789",
     .lastResult = NumEditResult::Refused,
     .modified = false},
    {.name = "integer digits counted without the sign",
     .text = u"-12345678",
     .keys = u"9",
     .expected = u"-123456789"},
    {.name = "fourth decimal refused",
     .text = u"1.234",
     .keys = u"5",
     .expected = u"1.234",
     .lastResult = NumEditResult::Refused,
     .modified = false},
    {.name = "decimals after a typed point", .keys = u"0.05", .expected = u"0.05"},
    {.name = "digit refused once the display would not fit",
     .text = u"12",
     .keys = u"34",
     .expected = u"123",
     .lastResult = NumEditResult::Refused,
     .room = 3},
    {.name = "point on an empty value", .keys = u".", .expected = u"0."},
    {.name = "point after a lone minus", .text = u"-", .keys = u".", .expected = u"-0."},
    {.name = "second point refused",
     .text = u"1.5",
     .keys = u".",
     .expected = u"1.5",
     .lastResult = NumEditResult::Refused,
     .modified = false},
    {.name = "point refused without decimals",
     .text = u"12",
     .keys = u".",
     .expected = u"12",
     .lastResult = NumEditResult::Refused,
     .modified = false,
     .decimalLength = 0},
    {.name = "point fits when tested before the zero is put in front",
     .keys = u".",
     .expected = u"0.",
     .room = 1},
    {.name = "minus on an empty value", .keys = u"-", .expected = u"-", .undoBuffer = u""},
    {.name = "minus twice returns to positive",
     .text = u"5",
     .keys = u"--",
     .expected = u"5",
     .undoBuffer = u"-5"},
    {.name = "minus is a sign toggle after digits",
     .text = u"12.5",
     .keys = u"-",
     .expected = u"-12.5"},
    {.name = "removing the sign skips the width test",
     .text = u"-1234",
     .keys = u"-",
     .expected = u"1234",
     .room = 2},
    {.name = "minus refused when it would not fit",
     .text = u"123",
     .keys = u"-",
     .expected = u"123",
     .lastResult = NumEditResult::Refused,
     .modified = false,
     .room = 3},
    {.name = "minus refused when not allowed",
     .text = u"5",
     .keys = u"-",
     .expected = u"5",
     .lastResult = NumEditResult::Refused,
     .modified = false,
     .minus = false},
    {.name = "backspace drops a point left bare", .text = u"12.5", .keys = u"<", .expected = u"12"},
    {.name = "backspace down to zero", .text = u"0.5", .keys = u"<", .expected = u"0"},
    {.name = "backspace leaves the sign", .text = u"-5", .keys = u"<", .expected = u"-"},
    {.name = "backspace on an empty value does nothing",
     .keys = u"<",
     .lastResult = NumEditResult::Unchanged,
     .modified = false},
    {.name = "backspace on a selection empties and resets Modified",
     .text = u"1234",
     .selected = true,
     .keys = u"<",
     .expected = u"",
     .modified = false,
     .undoBuffer = u"1234"},
    {.name = "digit replaces a selection; undo keeps the emptied value",
     .text = u"1234",
     .selected = true,
     .keys = u"5",
     .expected = u"5",
     .undoBuffer = u""},
    {.name = "refused digit still empties a selection",
     .text = u"1234",
     .selected = true,
     .keys = u"5",
     .expected = u"",
     .lastResult = NumEditResult::Refused,
     .modified = false,
     .room = 0},
    {.name = "point with decimals forbidden keeps the selection",
     .text = u"12",
     .selected = true,
     .keys = u".",
     .expected = u"12",
     .lastResult = NumEditResult::Refused,
     .modified = false,
     .selectedAfter = true,
     .decimalLength = 0},
    {.name = "read-only ignores typing without refusal",
     .text = u"12",
     .keys = u"3",
     .expected = u"12",
     .lastResult = NumEditResult::Unchanged,
     .modified = false,
     .readOnly = true},
    {.name = "read-only ignores backspace",
     .text = u"12",
     .keys = u"<",
     .expected = u"12",
     .lastResult = NumEditResult::Unchanged,
     .modified = false,
     .readOnly = true},
};

TEST(NumValueModel, TypedCharactersAreAcceptedOrRefused) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        NumValueModel model = fieldWithRoomFor(c.room);
        model.setIntegerLength(c.integerLength);
        model.setDecimalLength(c.decimalLength);
        model.setMinus(c.minus);
        model.setText(QString::fromUtf16(c.text));
        model.setReadOnly(c.readOnly);
        if (c.selected) {
            model.SelectAll();
        }
        NumEditResult result = NumEditResult::Unchanged;
        for (const QChar key : QString::fromUtf16(c.keys)) {
            result = type(model, key);
        }
        EXPECT_EQ(model.Text(), QString::fromUtf16(c.expected));
        EXPECT_EQ(model.ValText(), MakeValText(model.Text(), model.format()));
        EXPECT_EQ(result, c.lastResult);
        EXPECT_EQ(model.Modified(), c.modified);
        if (c.undoBuffer != nullptr) {
            EXPECT_EQ(model.UndoBuffer(), QString::fromUtf16(c.undoBuffer));
        }
        EXPECT_EQ(model.SelLength(), c.selectedAfter ? model.ValText().size() : 0);
    }
}

TEST(NumValueModel, AssignmentCleansWithoutSideEffects) {
    NumValueModel model;
    model.setText(u"1,234,567"_s);
    EXPECT_EQ(model.Text(), u"1234567"_s);
    EXPECT_EQ(model.ValText(), u"1,234,567"_s);
    model.setText(u"－１２．５"_s);
    EXPECT_EQ(model.Text(), u"-12.5"_s);
    model.setText(u"--5"_s);
    EXPECT_EQ(model.ValText(), u"-"_s);
    EXPECT_FALSE(model.Modified());
    EXPECT_FALSE(model.CanUndo());

    // Undo restores a text without cleaning it again, and assigning that same text again is
    // left alone, while any other text is cleaned.
    model.setText(u"12345"_s);
    model.InputNumber(u'6');
    model.setIntegerLength(3);
    EXPECT_EQ(model.Text(), u"123"_s);
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), u"12345"_s);
    model.setText(u"12345"_s);
    EXPECT_EQ(model.Text(), u"12345"_s);
    model.setText(u"123456"_s);
    EXPECT_EQ(model.Text(), u"123"_s);
}

TEST(NumValueModel, SettingsCleanTheValueAgain) {
    NumValueModel model;
    model.setText(u"12345"_s);
    model.setIntegerLength(3);
    EXPECT_EQ(model.Text(), u"123"_s);
    model.setIntegerLength(-1);
    EXPECT_EQ(model.IntegerLength(), 3);

    model.setText(u"12.5"_s);
    model.setDecimalLength(0);
    EXPECT_EQ(model.Text(), u"12"_s);
    EXPECT_EQ(model.ValText(), u"12"_s);
    model.setDecimalLength(-2);
    EXPECT_EQ(model.DecimalLength(), 0);

    model.setText(u"-5"_s);
    model.setMinus(false);
    EXPECT_EQ(model.Text(), u""_s);
    EXPECT_FALSE(model.CanUndo());
}

TEST(NumValueModel, DisplaySettingsRebuildTheDisplay) {
    NumValueModel model;
    model.setText(u"1234567"_s);
    model.setComma(false);
    EXPECT_EQ(model.ValText(), u"1234567"_s);
    model.setComma(true);
    model.setLeftMark(u"¥"_s);
    model.setRightMark(u"円"_s);
    EXPECT_EQ(model.ValText(), u"¥1,234,567円"_s);
    EXPECT_EQ(model.Text(), u"1234567"_s);

    NumValueModel fixed;
    fixed.setDecimalLength(2);
    fixed.setDecimalFixed(true);
    EXPECT_EQ(fixed.ValText(), u"0.00"_s);
    const std::pair<QString, QString> shown[] = {
        {u"5"_s, u"5.00"_s}, {u"1.2"_s, u"1.20"_s}, {u"-"_s, u"-0.00"_s}, {u"12."_s, u"12.00"_s}};
    for (const auto& [value, display] : shown) {
        fixed.setText(value);
        EXPECT_EQ(fixed.ValText(), display) << value.toStdString();
    }
}

TEST(NumValueModel, PasteCleansOntoTheEndOrInPlaceOfTheSelection) {
    struct PasteCase {
        const char16_t* text;
        bool selected;
        const char16_t* clipboard;
        const char16_t* expected;
    };
    const PasteCase cases[] = {
        {u"", false, u"1,234", u"1234"}, {u"", false, u"12abc", u"12"},
        {u"12", false, u"34", u"1234"},  {u"12", true, u"34", u"34"},
        {u"5", false, u"abc", u"5"},     {u"5", true, u"abc", u""},
        {u"", false, u"００７", u"7"},   {u"-", false, u"5", u"-5"},
        {u"12", false, u"-3", u"12"},    {u"1.5", false, u"25.5", u"1.525"},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.clipboard).toStdString());
        NumValueModel model = fieldWithRoomFor(2);  // paste makes no width test
        model.setText(QString::fromUtf16(c.text));
        if (c.selected) {
            model.SelectAll();
        }
        EXPECT_EQ(model.Paste(QString::fromUtf16(c.clipboard)), NumEditResult::Changed);
        EXPECT_EQ(model.Text(), QString::fromUtf16(c.expected));
        EXPECT_EQ(model.ValText(), MakeValText(model.Text(), model.format()));
        EXPECT_EQ(model.UndoBuffer(), QString::fromUtf16(c.text));
        EXPECT_EQ(model.SelLength(), 0);
        EXPECT_FALSE(model.Modified());
    }
}

// A paste whose result has more digits than the lengths allow would lose some: it is refused
// as a whole and leaves value, selection and undo as they were.
TEST(NumValueModel, APasteThatWouldLoseDigitsIsRefusedWhole) {
    struct PasteCase {
        const char16_t* text;
        bool selected;
        const char16_t* clipboard;
        int decimalLength = 3;
    };
    const PasteCase cases[] = {
        {u"", false, u"12345678901"},
        {u"1234", false, u"567890"},
        {u"12345", false, u"67890.5"},
        {u"1.5", false, u"234"},
        {u"7", true, u"１，２３４，５６７，８９０"},
        {u"7", false, u"12.5", 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.clipboard).toStdString());
        NumValueModel model = fieldWithRoomFor(40);
        model.setDecimalLength(c.decimalLength);
        model.setText(QString::fromUtf16(c.text));
        model.InputNumber(u'0');  // something to undo
        if (c.selected) {
            model.SelectAll();
        }
        const NumValueModel before = model;
        EXPECT_EQ(model.Paste(QString::fromUtf16(c.clipboard)), NumEditResult::Refused);
        EXPECT_EQ(model.Text(), before.Text());
        EXPECT_EQ(model.ValText(), before.ValText());
        EXPECT_EQ(model.SelLength(), before.SelLength());
        EXPECT_EQ(model.UndoBuffer(), before.UndoBuffer());
    }
    // What fits pastes as before, full-width digits and commas included.
    NumValueModel model = fieldWithRoomFor(2);
    EXPECT_EQ(model.Paste(u"１２３，４５６，７８９"_s), NumEditResult::Changed);
    EXPECT_EQ(model.Text(), u"123456789"_s);
}

TEST(NumValueModel, UndoExchangesSoThatASecondUndoRedoes) {
    NumValueModel model;
    EXPECT_FALSE(model.Undo());
    model.setText(u"12"_s);
    model.InputNumber(u'3');
    model.setModified(false);

    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), u"12"_s);
    EXPECT_EQ(model.SelLength(), 2);
    EXPECT_TRUE(model.CanUndo());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), u"123"_s);
    EXPECT_EQ(model.ValText(), u"123"_s);
    EXPECT_FALSE(model.Modified());

    model.ClearUndo();
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(model.UndoBuffer(), u""_s);
}

TEST(NumValueModel, ClearAndCopyText) {
    NumValueModel model;
    model.setText(u"1234"_s);
    EXPECT_EQ(model.ClipboardText(), u""_s);  // nothing selected
    model.SelectAll();
    EXPECT_EQ(model.ClipboardText(), u"1234"_s);
    model.setImageCopy(true);
    EXPECT_EQ(model.ClipboardText(), u"1,234"_s);

    model.InputNumber(u'5');  // replaces the selection
    model.Clear();
    EXPECT_EQ(model.Text(), u""_s);
    EXPECT_EQ(model.UndoBuffer(), u"5"_s);
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(model.SelLength(), 0);
}

TEST(NumValueModel, LoneMinusIsDroppedOnLeaving) {
    NumValueModel model;
    model.InputMinus();
    model.DropLoneMinus();
    EXPECT_EQ(model.Text(), u""_s);
    EXPECT_EQ(model.ValText(), u""_s);
    EXPECT_EQ(model.UndoBuffer(), u""_s);

    model.setText(u"-5"_s);
    model.DropLoneMinus();
    EXPECT_EQ(model.Text(), u"-5"_s);
}

TEST(NumValueModel, InnerWidthAndCaretOffset) {
    NumValueModel model(tenPixelsEach);
    model.setClientWidth(117);
    model.setFrame(2);
    EXPECT_EQ(model.InnerWidth(), 117 - 2 - 2 - 4);
    model.setLeftMargin(-1);
    model.setRightMargin(5);
    model.setFrame(1);
    EXPECT_EQ(model.InnerWidth(), 117 - 2 - 5 - 2);
    EXPECT_EQ(model.TextWidthOf(u"1234"_s), 50);  // '1,234'
    EXPECT_TRUE(model.IsFit(u"12345678"_s));      // '12,345,678': 100 of 108
    EXPECT_FALSE(model.IsFit(u"123456789"_s));    // '123,456,789': 110

    // The caret stands before the right mark.
    model.setLeftMark(u"¥"_s);
    model.setRightMark(u"円"_s);
    model.setText(u"1234"_s);
    EXPECT_EQ(model.CaretOffset(), 60);  // '¥1,234'

    // With fixed decimals it follows the typed decimals, before the padding zeros.
    model.setDecimalLength(3);
    model.setDecimalFixed(true);
    const std::pair<QString, int> offsets[] = {
        {u""_s, 20},       // '¥0'
        {u"-"_s, 30},      // '¥-0'
        {u"1234"_s, 60},   // '¥1,234'
        {u"1234."_s, 70},  // '¥1,234' + '.'
        {u"0.5"_s, 40},    // '¥0' + '.5'
    };
    for (const auto& [value, offset] : offsets) {
        model.setText(value);
        EXPECT_EQ(model.CaretOffset(), offset) << value.toStdString();
    }
}

TEST(NumValueModel, WithoutAMeasureTheWidthNeverLimits) {
    NumValueModel probe;
    for (const QChar digit : u"123456789"_s) {
        EXPECT_EQ(probe.InputNumber(digit), NumEditResult::Changed);
    }
    EXPECT_EQ(probe.Text(), u"123456789"_s);
}

}  // namespace

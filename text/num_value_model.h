#pragma once

#include <QString>
#include <functional>

#include "text/num_value_text.h"

/// What an edit operation did, so that the field can notify or beep.
enum class NumEditResult {
    Unchanged,  ///< nothing to do (read-only, nothing to delete)
    Changed,    ///< the value was committed or emptied: the change notification is due
    Refused,    ///< the input was refused: the field beeps if it is asked to
};

/// The value of a numeric field without its window: the settings, the value text and its display,
/// the all-or-nothing selection, one level of undo and the edit operations of typed characters.
/// Lengths and positions are in UTF-16 code units, widths in pixels.
class NumValueModel {
public:
    /// Pixel width of a one-line text in the field's font.
    using WidthMeasure = std::function<int(const QString& line)>;

    /// Without a width measure the width of the field never limits the input.
    explicit NumValueModel(WidthMeasure measure = {});

    // The value.

    const QString& Text() const { return text_; }
    /// Cleans and zero-trims the text. The current text again does nothing; never a change.
    void setText(const QString& text);
    const QString& ValText() const { return valText_; }
    const QString& UndoBuffer() const { return undoBuffer_; }
    bool CanUndo() const { return canUndo_; }
    bool Modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    int SelStart() const { return 0; }
    /// 0, or the length of the display text when everything was selected.
    int SelLength() const { return selLength_; }
    bool HasSelection() const { return selLength_ != 0; }

    // Settings that shape the value and its display; changing them re-cleans or re-displays.

    const NumFormat& format() const { return format_; }
    int IntegerLength() const { return format_.integerLength; }
    void setIntegerLength(int length);
    int DecimalLength() const { return format_.decimalLength; }
    void setDecimalLength(int length);
    bool DecimalFixed() const { return format_.decimalFixed; }
    void setDecimalFixed(bool fixed);
    bool Minus() const { return format_.minus; }
    void setMinus(bool allowed);
    bool Comma() const { return format_.comma; }
    void setComma(bool grouped);
    const QString& LeftMark() const { return format_.leftMark; }
    void setLeftMark(const QString& mark);
    const QString& RightMark() const { return format_.rightMark; }
    void setRightMark(const QString& mark);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    /// Copy and cut take the display text instead of the value text.
    bool ImageCopy() const { return imageCopy_; }
    void setImageCopy(bool image) { imageCopy_ = image; }

    // The room for the display: margins ignore negative values.

    int LeftMargin() const { return leftMargin_; }
    void setLeftMargin(int pixels);
    int RightMargin() const { return rightMargin_; }
    void setRightMargin(int pixels);
    int TopMargin() const { return topMargin_; }
    void setTopMargin(int pixels);
    int BottomMargin() const { return bottomMargin_; }
    void setBottomMargin(int pixels);
    /// Width inside the field's frame.
    void setClientWidth(int pixels) { clientWidth_ = pixels; }
    /// What the frame takes on each side in the width test: 2 for a sunken edge, else 1.
    void setFrame(int pixels) { frame_ = pixels; }

    // The width test, and where the caret stands in the display.

    int InnerWidth() const;
    int TextWidthOf(const QString& valueText) const;
    bool IsFit(const QString& valueText) const;
    /// Distance of the caret from the left edge of the display: just before the right mark, and
    /// with fixed decimals just after the typed ones.
    int CaretOffset() const;

    QString MakeValText(const QString& valueText) const {
        return ::MakeValText(valueText, format_);
    }
    QString FilterText(const QString& text) const { return ::FilterText(text, format_); }

    // Edit operations: every one works at the end of the value.

    NumEditResult InputNumber(QChar digit);
    NumEditResult InputPoint();
    NumEditResult InputMinus();
    /// Backspace and Delete: the last character, or the whole value when it is selected.
    NumEditResult DeleteLast();
    /// Empties the value and the selection and resets Modified; no change notification.
    void Clear();
    void SaveUndo();
    void SelectAll() { selLength_ = static_cast<int>(valText_.size()); }
    void ClearSelect() { selLength_ = 0; }
    void ClearUndo();
    /// What copy and cut put on the clipboard; empty when nothing is selected.
    QString ClipboardText() const;
    /// Cleans the clipboard text onto the end of the value, or in place of a selected value.
    /// No width test and Modified unchanged; a change, unless the result would lose digits to
    /// the lengths (ExceedsLengths): then the paste is refused as a whole and nothing changes.
    NumEditResult Paste(const QString& clipboardText);
    /// Exchanges the value with the undo buffer, so that a second undo redoes, and selects all.
    /// False when there is nothing to undo.
    bool Undo();
    /// A field left with a lone "-" is emptied, without undo or change notification.
    void DropLoneMinus();

private:
    void commit(const QString& valueText);
    void reclean();
    void rebuild() { valText_ = MakeValText(text_); }

    WidthMeasure measure_;
    NumFormat format_;
    bool readOnly_ = false;
    bool imageCopy_ = false;
    int leftMargin_ = 2;
    int rightMargin_ = 2;
    int topMargin_ = 2;
    int bottomMargin_ = 2;
    int clientWidth_ = 0;
    int frame_ = 2;

    QString text_;
    QString valText_;
    QString undoBuffer_;
    bool canUndo_ = false;
    bool modified_ = false;
    int selLength_ = 0;
};

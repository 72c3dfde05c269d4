#include "text/num_value_model.h"

#include <utility>

NumValueModel::NumValueModel(WidthMeasure measure) : measure_(std::move(measure)) {
    rebuild();
}

void NumValueModel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = TrimZero(FilterText(text));
    rebuild();
}

// Length and sign settings: the value is cleaned again, without zero trimming.
void NumValueModel::reclean() {
    text_ = FilterText(text_);
    rebuild();
}

void NumValueModel::setIntegerLength(int length) {
    if (length < 0 || length == format_.integerLength) {
        return;
    }
    format_.integerLength = length;
    reclean();
}

void NumValueModel::setDecimalLength(int length) {
    if (length < 0 || length == format_.decimalLength) {
        return;
    }
    format_.decimalLength = length;
    reclean();
}

void NumValueModel::setMinus(bool allowed) {
    if (allowed == format_.minus) {
        return;
    }
    format_.minus = allowed;
    reclean();
}

void NumValueModel::setDecimalFixed(bool fixed) {
    format_.decimalFixed = fixed;
    rebuild();
}

void NumValueModel::setComma(bool grouped) {
    format_.comma = grouped;
    rebuild();
}

void NumValueModel::setLeftMark(const QString& mark) {
    format_.leftMark = mark;
    rebuild();
}

void NumValueModel::setRightMark(const QString& mark) {
    format_.rightMark = mark;
    rebuild();
}

void NumValueModel::setLeftMargin(int pixels) {
    if (pixels >= 0) {
        leftMargin_ = pixels;
    }
}

void NumValueModel::setRightMargin(int pixels) {
    if (pixels >= 0) {
        rightMargin_ = pixels;
    }
}

void NumValueModel::setTopMargin(int pixels) {
    if (pixels >= 0) {
        topMargin_ = pixels;
    }
}

void NumValueModel::setBottomMargin(int pixels) {
    if (pixels >= 0) {
        bottomMargin_ = pixels;
    }
}

int NumValueModel::InnerWidth() const {
    return clientWidth_ - leftMargin_ - rightMargin_ - 2 * frame_;
}

int NumValueModel::TextWidthOf(const QString& valueText) const {
    return measure_ ? measure_(MakeValText(valueText)) : 0;
}

bool NumValueModel::IsFit(const QString& valueText) const {
    return !measure_ || TextWidthOf(valueText) <= InnerWidth();
}

int NumValueModel::CaretOffset() const {
    if (!measure_) {
        return 0;
    }
    NumFormat beforeRightMark = format_;
    beforeRightMark.rightMark.clear();
    if (!format_.decimalFixed) {
        return measure_(::MakeValText(text_, beforeRightMark));
    }
    // With fixed decimals the caret follows the typed decimals, before the padding zeros.
    const qsizetype pointAt = text_.indexOf(u'.');
    const QString integerPart = pointAt >= 0 ? text_.left(pointAt) : text_;
    const QString rest = pointAt >= 0 ? text_.mid(pointAt) : QString();
    beforeRightMark.decimalFixed = false;
    beforeRightMark.decimalLength = 0;
    int offset = 0;
    if (integerPart.isEmpty()) {
        offset = measure_(format_.leftMark + QStringLiteral("0"));
    } else if (integerPart == QStringLiteral("-")) {
        offset = measure_(format_.leftMark + QStringLiteral("-0"));
    } else {
        offset = measure_(::MakeValText(integerPart, beforeRightMark));
    }
    if (!rest.isEmpty()) {
        offset += measure_(rest);
    }
    return offset;
}

void NumValueModel::commit(const QString& valueText) {
    SaveUndo();
    text_ = valueText;
    rebuild();
    modified_ = true;
}

NumEditResult NumValueModel::InputNumber(QChar digit) {
    if (readOnly_) {
        return NumEditResult::Unchanged;
    }
    if (digit < u'0' || digit > u'9') {
        return NumEditResult::Refused;
    }
    if (HasSelection()) {
        Clear();
    }
    const qsizetype pointAt = text_.indexOf(u'.');
    const bool hasPoint = pointAt >= 0;
    const qsizetype integerDigits =
        (hasPoint ? pointAt : text_.size()) - (text_.contains(u'-') ? 1 : 0);
    const qsizetype decimals = hasPoint ? text_.size() - pointAt - 1 : 0;
    const bool allowed = format_.decimalLength == 0 || !hasPoint
                             ? integerDigits < format_.integerLength
                             : decimals < format_.decimalLength;
    if (!allowed) {
        return NumEditResult::Refused;
    }
    const QString typed = TrimZero(text_ + digit);
    if (!IsFit(typed)) {
        return NumEditResult::Refused;
    }
    commit(typed);
    return NumEditResult::Changed;
}

NumEditResult NumValueModel::InputPoint() {
    if (readOnly_) {
        return NumEditResult::Unchanged;
    }
    if (format_.decimalLength == 0) {
        return NumEditResult::Refused;
    }
    if (HasSelection()) {
        Clear();
    }
    if (text_.contains(u'.')) {
        return NumEditResult::Refused;
    }
    // The width is tested before the zero in front of a bare point is added.
    const QString typed = text_ + u'.';
    if (!IsFit(typed)) {
        return NumEditResult::Refused;
    }
    commit(TrimZero(typed));
    return NumEditResult::Changed;
}

NumEditResult NumValueModel::InputMinus() {
    if (readOnly_) {
        return NumEditResult::Unchanged;
    }
    if (!format_.minus) {
        return NumEditResult::Refused;
    }
    if (HasSelection()) {
        Clear();
    }
    if (text_.contains(u'-')) {
        commit(QString(text_).remove(u'-'));
        return NumEditResult::Changed;
    }
    const QString negated = QStringLiteral("-") + text_;
    if (!IsFit(negated)) {
        return NumEditResult::Refused;
    }
    commit(negated);
    return NumEditResult::Changed;
}

NumEditResult NumValueModel::DeleteLast() {
    if (readOnly_ || text_.isEmpty()) {
        return NumEditResult::Unchanged;
    }
    if (HasSelection()) {
        Clear();
        return NumEditResult::Changed;
    }
    QString shorter = text_.chopped(1);
    if (shorter.endsWith(u'.')) {
        shorter.chop(1);
    }
    commit(shorter);
    return NumEditResult::Changed;
}

void NumValueModel::Clear() {
    SaveUndo();
    text_.clear();
    rebuild();
    selLength_ = 0;
    modified_ = false;
}

void NumValueModel::SaveUndo() {
    undoBuffer_ = text_;
    canUndo_ = true;
}

void NumValueModel::ClearUndo() {
    undoBuffer_.clear();
    canUndo_ = false;
}

QString NumValueModel::ClipboardText() const {
    if (!HasSelection()) {
        return {};
    }
    return imageCopy_ ? valText_ : text_;
}

NumEditResult NumValueModel::Paste(const QString& clipboardText) {
    const QString pasted = HasSelection() ? clipboardText : text_ + clipboardText;
    if (ExceedsLengths(pasted, format_)) {
        return NumEditResult::Refused;
    }
    SaveUndo();
    text_ = TrimZero(FilterText(pasted));
    rebuild();
    ClearSelect();
    return NumEditResult::Changed;
}

bool NumValueModel::Undo() {
    if (!canUndo_) {
        return false;
    }
    std::swap(text_, undoBuffer_);
    rebuild();
    SelectAll();
    return true;
}

void NumValueModel::DropLoneMinus() {
    if (text_ == QStringLiteral("-")) {
        text_.clear();
        rebuild();
    }
}

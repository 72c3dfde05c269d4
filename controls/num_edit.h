#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

#include "controls/num_display_fit.h"
#include "text/num_value_model.h"

class QAction;
class QMenu;

/// Vertical placement of the display text.
enum class TVertAlignment { taTopJustify, taBottomJustify, taVCenter };

/// Frame of the field.
enum class TBorderStyle { bsNone, bsSingle };

/// The entry field for signed integers and decimals. It holds a plain value text (`Text`: an
/// optional "-", digits, at most one ".") and draws its display (`ValText`) with thousands
/// separators, fixed decimals and marks. Typing works at the end of the value only; the
/// selection is everything or nothing. An event filter installed by the owner sees every key
/// first and may consume it.
class TNumEdit : public QWidget {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);
    ~TNumEdit() override;

    // The value. Assigning Text cleans it and never emits OnChange.

    QString Text() const { return model_.Text(); }
    void setText(const QString& text);
    QString ValText() const { return model_.ValText(); }
    bool CanUndo() const { return model_.CanUndo(); }
    bool Modified() const { return model_.Modified(); }
    void setModified(bool modified) { model_.setModified(modified); }
    int SelStart() const { return model_.SelStart(); }
    int SelLength() const { return model_.SelLength(); }

    // Settings; defaults in brackets.

    int IntegerLength() const { return model_.IntegerLength(); }  // [9]
    void setIntegerLength(int length);
    int DecimalLength() const { return model_.DecimalLength(); }  // [3]
    void setDecimalLength(int length);
    bool DecimalFixed() const { return model_.DecimalFixed(); }  // [false]
    void setDecimalFixed(bool fixed);
    bool Minus() const { return model_.Minus(); }  // [true]
    void setMinus(bool allowed);
    bool Comma() const { return model_.Comma(); }  // [true]
    void setComma(bool grouped);
    QString LeftMark() const { return model_.LeftMark(); }  // [empty]
    void setLeftMark(const QString& mark);
    QString RightMark() const { return model_.RightMark(); }  // [empty]
    void setRightMark(const QString& mark);
    bool ErrorBeep() const { return errorBeep_; }  // [true]
    void setErrorBeep(bool beep) { errorBeep_ = beep; }
    bool ReadOnly() const { return model_.ReadOnly(); }  // [false]
    void setReadOnly(bool readOnly) { model_.setReadOnly(readOnly); }
    bool ImageCopy() const { return model_.ImageCopy(); }  // [false]
    void setImageCopy(bool image) { model_.setImageCopy(image); }
    /// Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter [right].
    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    TVertAlignment VertAlignment() const { return vertAlignment_; }  // [taVCenter]
    void setVertAlignment(TVertAlignment alignment);
    int LeftMargin() const { return model_.LeftMargin(); }  // [2 each]
    void setLeftMargin(int pixels);
    int RightMargin() const { return model_.RightMargin(); }
    void setRightMargin(int pixels);
    int TopMargin() const { return model_.TopMargin(); }
    void setTopMargin(int pixels);
    int BottomMargin() const { return model_.BottomMargin(); }
    void setBottomMargin(int pixels);
    /// The height follows the font and the top and bottom margins [true].
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    TBorderStyle BorderStyle() const { return borderStyle_; }  // [bsSingle]
    void setBorderStyle(TBorderStyle style);
    /// A single border is a sunken edge, or a flat line when off [true].
    bool Ctl3D() const { return ctl3D_; }
    void setCtl3D(bool sunken);
    bool AutoSelect() const { return autoSelect_; }  // [true]: entering selects everything
    void setAutoSelect(bool select);
    bool HideSelection() const { return hideSelection_; }  // [true]: leaving drops it
    void setHideSelection(bool hide) { hideSelection_ = hide; }
    bool EnterFocusMove() const { return enterFocusMove_; }  // [false]
    void setEnterFocusMove(bool move) { enterFocusMove_ = move; }
    bool ArrowFocusMove() const { return arrowFocusMove_; }  // [false]
    void setArrowFocusMove(bool move) { arrowFocusMove_ = move; }
    QColor DisabledColor() const;  // [the style's grey text]
    void setDisabledColor(const QColor& color);
    QColor Color() const;  // [the style's entry background]
    void setColor(const QColor& color);
    /// Tab reaches the field [true]; a click focuses it either way.
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void setTabStop(bool stop) { setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus); }
    /// The field's own editing menu, made when it is first asked for, unless the owner gives
    /// another (none: the field shows no menu).
    QMenu* PopupMenu();
    void setPopupMenu(QMenu* menu);

    // Operations; Clear, Cut, Undo and the paste change the value without a width test.

    /// Empties the value; no OnChange.
    void Clear();
    void ClearSelect();
    void ClearSelection();
    void ClearUndo() { model_.ClearUndo(); }
    void CopyToClipboard() const;
    void CutToClipboard();
    void PasteFromClipboard();
    void SelectAll();
    /// Restores the value before the last change; a second undo redoes it.
    void Undo();

    /// Where the display text is drawn, in the field's coordinates: always inside the room of
    /// the width test, condensed (and if need be smaller) when the text is wider than that.
    QRect DrawRect() const { return textRect(); }

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    /// The operator changed the value (typing, deleting, cut, paste, undo).
    void OnChange();
    /// Refused input sounded the system beep (only with ErrorBeep on).
    void beeped();
    /// A paste was refused because the value would have lost digits to the lengths; the value
    /// stayed as it was. The owner tells the operator, since a beep alone goes unnoticed.
    void pasteRefused();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The own editing menu, made on first use: most fields never show it.
    QMenu& editPopup();
    void prepareEditPopup();
    bool handleKeyDown(const QKeyEvent& event);
    void handleCharacter(QChar c);
    void afterEdit(NumEditResult result);
    void refuse();
    void queueFocusMove(bool next);

    void CreateEditCaret();
    void MoveEditCaret();
    void DestroyEditCaret();
    void AdjustHeight();
    void fontChanged();
    void frameChanged();

    int frameWidth() const;
    QRect clientRect() const;
    DisplayScale textScale() const;
    QRect textRect() const;
    QRect caretRect() const;
    int textWidth(const QString& line) const;
    void refresh();

    NumValueModel model_;
    bool errorBeep_ = true;
    Qt::Alignment alignment_ = Qt::AlignRight;
    TVertAlignment vertAlignment_ = TVertAlignment::taVCenter;
    bool autoSize_ = true;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    bool ctl3D_ = true;
    bool autoSelect_ = true;
    bool hideSelection_ = true;
    bool enterFocusMove_ = false;
    bool arrowFocusMove_ = false;
    QColor disabledColor_;
    QColor color_;

    int fontHeight_ = 0;
    int caretWidth_ = 1;
    bool caretShown_ = false;
    bool caretBlinkOn_ = false;
    QBasicTimer caretBlink_;

    QMenu* editPopup_ = nullptr;
    std::array<QAction*, 8> editPopupItems_{};
    bool ownPopupMenu_ = true;
    QPointer<QMenu> popupMenu_;  // the owner's, unless the own one is in use
};

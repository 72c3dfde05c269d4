#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/num_edit.h"
#include "tests/controls/num_edit_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(NumEditDefaults, ANewFieldHoldsThePublishedDefaults) {
    TNumEdit field;
    // The height depends on the font of the platform, so it is computed here. A font 15 pixels
    // high would give 15 + 2 + 2 + 4 = 23.
    const int fontHeight = QFontMetrics(field.font(), &field).height();
    EXPECT_EQ(field.width(), 121);
    EXPECT_EQ(field.height(), fontHeight + 2 + 2 + 2 * 2);  // AutoSize with a sunken border
    EXPECT_EQ(field.Alignment(), Qt::AlignRight);
    EXPECT_EQ(field.VertAlignment(), TVertAlignment::taVCenter);
    EXPECT_EQ(field.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_TRUE(field.Ctl3D());
    EXPECT_EQ(field.cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(field.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(field.TabStop());
    EXPECT_EQ(field.IntegerLength(), 9);
    EXPECT_EQ(field.DecimalLength(), 3);
    EXPECT_FALSE(field.DecimalFixed());
    EXPECT_TRUE(field.Minus());
    EXPECT_TRUE(field.Comma());
    EXPECT_TRUE(field.ErrorBeep());
    EXPECT_FALSE(field.ReadOnly());
    EXPECT_FALSE(field.ImageCopy());
    EXPECT_TRUE(field.AutoSize());
    EXPECT_TRUE(field.AutoSelect());
    EXPECT_TRUE(field.HideSelection());
    EXPECT_FALSE(field.EnterFocusMove());
    EXPECT_FALSE(field.ArrowFocusMove());
    for (const int margin :
         {field.LeftMargin(), field.RightMargin(), field.TopMargin(), field.BottomMargin()}) {
        EXPECT_EQ(margin, 2);
    }
    EXPECT_EQ(field.Text(), u""_s);
    EXPECT_EQ(field.ValText(), u""_s);
    EXPECT_FALSE(field.CanUndo());
    EXPECT_FALSE(field.Modified());

    // Without AutoSize the size hint falls back to a fixed height of 20 that does not depend on
    // the font.
    field.setAutoSize(false);
    EXPECT_EQ(field.sizeHint(), QSize(121, 20));
}

TEST(NumEditDefaults, TheOwnMenuHasEightItems) {
    TNumEdit field;
    ASSERT_NE(field.PopupMenu(), nullptr);
    const QList<QAction*> items = field.PopupMenu()->actions();
    ASSERT_EQ(items.size(), 8);
    // The other tests pick items by these positions: 0 undo, 2 cut, 3 copy, 4 paste, 5 delete, 7
    // select all. An item inserted or moved here shifts the numbers they pass to choose and expect
    // from enabledItems.
    const QString captions[] = {
        u"元に戻す(&U)"_s, u""_s, u"切り取り(&T)"_s,  u"コピー(&C)"_s, u"貼り付け(&P)"_s,
        u"削除(&D)"_s,     u""_s, u"すべて選択(&A)"_s};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i]->isSeparator(), i == 1 || i == 6) << i;
        EXPECT_EQ(items[i]->text(), captions[i]) << i;
    }
}

TEST(NumEditDefaults, AssignedTextIsCleanedWithoutNotice) {
    TNumEdit field;
    QSignalSpy changes(&field, &TNumEdit::OnChange);
    field.setText(u"1,234,567"_s);
    EXPECT_EQ(field.Text(), u"1234567"_s);
    EXPECT_EQ(field.ValText(), u"1,234,567"_s);
    // Cleaning skips commas but stops at the first character it cannot use. "12a34" therefore
    // leaves 12 and not 1234.
    field.setText(u"12a34"_s);
    EXPECT_EQ(field.Text(), u"12"_s);
    field.setComma(false);
    field.setText(u"1234567"_s);
    EXPECT_EQ(field.ValText(), u"1234567"_s);
    // Assignment from code is silent: three calls of setText and one change of the comma setting
    // emit no OnChange and leave Modified unset.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(field.Modified());
}

TEST_F(NumEditTest, TabbingInSelectsAllAndADigitReplaces) {
    edit->setText(u"1234"_s);
    tabIn();
    EXPECT_TRUE(everythingSelected());
    QTest::keyClick(edit, '5');
    EXPECT_EQ(edit->Text(), u"5"_s);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_TRUE(edit->Modified());
    // Replacing a selection first empties the value and then adds the digit, yet the listener
    // hears of it once.
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(NumEditTest, ClickingInLeavesNothingSelectedAndADigitAppends) {
    edit->setText(u"12"_s);
    clickIn();
    EXPECT_EQ(edit->SelLength(), 0);
    QTest::keyClicks(edit, u"34"_s);
    EXPECT_EQ(edit->Text(), u"1234"_s);
    EXPECT_EQ(edit->ValText(), u"1,234"_s);
    // One notice for each typed digit; the comma that appears on the way from 123 to 1,234 adds
    // none.
    EXPECT_EQ(changes->count(), 2);
}

// There is no partial selection with the keyboard: Shift with an arrow takes the whole value at
// once, and a plain arrow, Home or End lets go of it. None of these keys counts as a change or as
// a refused key.
TEST_F(NumEditTest, ShiftArrowSelectsAllAndArrowsDropTheSelection) {
    edit->setText(u"12"_s);
    clickIn();
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(everythingSelected());
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->SelLength(), 0);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(everythingSelected());
    QTest::keyClick(edit, Qt::Key_Home);
    EXPECT_EQ(edit->SelLength(), 0);
    // Nothing is selected any more at this point, so End has nothing to do. It must still be taken
    // quietly, without a beep or a loss of focus.
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(edit->Text(), u"12"_s);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(changes->count(), 0);
    EXPECT_EQ(beeps->count(), 0);
}

TEST_F(NumEditTest, BackspaceOnAFullSelectionEmptiesAndNotifies) {
    edit->setText(u"12.5"_s);
    clickIn();
    // Removing the 5 would leave "12.", so the bare point goes with it in the same keystroke.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), u"12"_s);
    EXPECT_TRUE(edit->Modified());

    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), u""_s);
    // Emptying a selected value resets Modified, unlike the Backspace before it, which set the
    // flag.
    EXPECT_FALSE(edit->Modified());
    EXPECT_EQ(changes->count(), 2);

    QTest::keyClick(edit, Qt::Key_Delete);  // nothing left to delete
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(NumEditTest, EnterMovesTheFocusOnlyWithEnterFocusMove) {
    tabIn();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(beeps->count(), 1);
    // A focus move would be carried out from the event queue. Running the queue here shows that
    // none was posted.
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());

    edit->setEnterFocusMove(true);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus());  // the move waits until the key has been handled
    QApplication::processEvents();
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(beeps->count(), 1);
}

TEST_F(NumEditTest, KeysTheFieldDoesNotUseReachTheWindow) {
    // Records the key presses that arrive at the window. A key the field leaves unhandled is
    // passed on by Qt to the parent widget, where this filter sees it; a key the field uses stops
    // at the field.
    class KeyLog : public QObject {
    public:
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                keys.push_back(static_cast<QKeyEvent*>(event)->key());
            }
            return false;
        }
    } windowKeys;
    window.installEventFilter(&windowKeys);
    tabIn();
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClick(edit, Qt::Key_Escape);
    // The digit is used by the field and so must be missing from the log, while F2 and Escape
    // before it must appear in order.
    QTest::keyClick(edit, '7');
    EXPECT_EQ(windowKeys.keys, (std::vector<int>{Qt::Key_F2, Qt::Key_Escape}));
    EXPECT_EQ(beeps->count(), 0);

    // With Enter claimed for focus moves the field claims Escape too, and refuses it.
    edit->setEnterFocusMove(true);
    // The log stays at two entries and the beep count rises to 1: Escape is now stopped at the
    // field instead of reaching the window.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(windowKeys.keys.size(), 2u);
    EXPECT_EQ(beeps->count(), 1);
}

TEST_F(NumEditTest, ArrowsMoveTheFocusOnlyWithArrowFocusMove) {
    tabIn();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    // Gives a wrongly posted focus move the chance to happen before the focus is checked.
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());

    edit->setArrowFocusMove(true);
    QTest::keyClick(edit, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(after->hasFocus());
    // Down has moved the focus on to the last line edit, so the test goes back to the field before
    // it tries the other direction.
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::keyClick(edit, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(NumEditTest, TheOwnersKeyFilterRunsFirst) {
    // An owner that takes "5" for itself and lets everything else through.
    class TakeFive : public QObject {
    public:
        int taken = 0;
        // Qt calls a filter on the field before the field's own handlers. Returning true ends the
        // delivery there, so the 5 is neither inserted nor beeped at, while 4 and 6 pass and give
        // two changes.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_5) {
                ++taken;
                return true;
            }
            return false;
        }
    } owner;
    edit->installEventFilter(&owner);
    clickIn();
    QTest::keyClicks(edit, u"456"_s);
    EXPECT_EQ(edit->Text(), u"46"_s);
    EXPECT_EQ(owner.taken, 1);
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(NumEditTest, InputMethodCharactersAreFolded) {
    clickIn();
    typeComposed(u"－１２．５"_s);
    EXPECT_EQ(edit->Text(), u"-12.5"_s);
    // The commit holds five characters and each is treated like a typed key, so one event yields
    // five notices.
    EXPECT_EQ(changes->count(), 5);
    EXPECT_EQ(beeps->count(), 0);

    // The two characters give two beeps. The full-width comma is refused here, although cleaning a
    // pasted text skips it.
    typeComposed(u"，あ"_s);  // anything else is refused
    EXPECT_EQ(edit->Text(), u"-12.5"_s);
    EXPECT_EQ(beeps->count(), 2);

    QTest::keyClick(edit, 'a');
    EXPECT_EQ(beeps->count(), 3);
}

TEST_F(NumEditTest, LeavingWithALoneMinusEmptiesTheField) {
    clickIn();
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->ValText(), u"-"_s);
    // Typing the minus was a change of its own. After clearing, the count covers leaving the
    // field, which drops the minus without a notice.
    changes->clear();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(edit->Text(), u""_s);
    EXPECT_EQ(edit->ValText(), u""_s);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(NumEditTest, LeavingDropsTheSelectionUnlessKept) {
    edit->setText(u"8"_s);
    tabIn();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->SelLength(), 0);

    // HideSelection decides whether the selection ends with the focus. Coming back by Backtab
    // selects the value again, and with the setting off it must outlast the next Tab.
    edit->setHideSelection(false);
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(everythingSelected());
}

TEST_F(NumEditTest, DoubleClickAndDragSelectAll) {
    edit->setText(u"1234"_s);
    clickIn();
    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
    EXPECT_TRUE(everythingSelected());

    clickIn();
    EXPECT_EQ(edit->SelLength(), 0);
    // Dragging over the number: the text stands against the right margin.
    const QPoint overText(edit->width() - 10, edit->height() / 2);
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    // The press alone selects nothing; the selection comes with the move.
    EXPECT_EQ(edit->SelLength(), 0);
    // The event is built by hand so that it reports the left button as held while no button
    // changes, which is how a drag looks to a widget.
    QMouseEvent drag(QEvent::MouseMove, overText, edit->mapToGlobal(overText), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drag);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, overText);
    EXPECT_TRUE(everythingSelected());
}

}  // namespace

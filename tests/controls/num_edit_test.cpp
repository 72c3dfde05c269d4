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

#include "controls/num_display_fit.h"
#include "controls/num_edit.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A window with a line edit before and after the field, in tab order.
class NumEditTest : public testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 200);
        before = new QLineEdit(&window);
        before->setGeometry(10, 10, 100, 24);
        edit = new TNumEdit(&window);
        edit->move(10, 50);
        after = new QLineEdit(&window);
        after->setGeometry(10, 100, 100, 24);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        changes = std::make_unique<QSignalSpy>(edit, &TNumEdit::OnChange);
        beeps = std::make_unique<QSignalSpy>(edit, &TNumEdit::beeped);
        QGuiApplication::clipboard()->clear();
    }

    void tabIn() {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(edit->hasFocus());
    }

    void clickIn() {
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_TRUE(edit->hasFocus());
    }

    bool everythingSelected() const {
        return edit->SelLength() != 0 && edit->SelLength() == edit->ValText().size();
    }

    // Opens the field's popup menu with a right click, as the window system delivers it: the
    // button press, then the context menu request.
    QMenu* openMenu() {
        const QPoint at = edit->rect().center();
        QTest::mousePress(edit, Qt::RightButton, {}, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The numbers of the enabled items, separators left out.
    static std::vector<int> enabledItems(const QMenu& menu) {
        std::vector<int> enabled;
        const QList<QAction*> items = menu.actions();
        for (int i = 0; i < items.size(); ++i) {
            if (!items[i]->isSeparator() && items[i]->isEnabled()) {
                enabled.push_back(i);
            }
        }
        return enabled;
    }

    static void choose(QMenu* menu, int item) {
        const QRect place = menu->actionGeometry(menu->actions().at(item));
        QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    }

    void typeComposed(const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }

    QWidget window;
    QLineEdit* before = nullptr;
    TNumEdit* edit = nullptr;
    QLineEdit* after = nullptr;
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> beeps;
};

TEST(NumEditDefaults, ANewFieldHoldsThePublishedDefaults) {
    TNumEdit field;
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

    field.setAutoSize(false);
    EXPECT_EQ(field.sizeHint(), QSize(121, 20));
}

TEST(NumEditDefaults, TheOwnMenuHasEightItems) {
    TNumEdit field;
    ASSERT_NE(field.PopupMenu(), nullptr);
    const QList<QAction*> items = field.PopupMenu()->actions();
    ASSERT_EQ(items.size(), 8);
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
    field.setText(u"12a34"_s);
    EXPECT_EQ(field.Text(), u"12"_s);
    field.setComma(false);
    field.setText(u"1234567"_s);
    EXPECT_EQ(field.ValText(), u"1234567"_s);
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
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(NumEditTest, ClickingInLeavesNothingSelectedAndADigitAppends) {
    edit->setText(u"12"_s);
    clickIn();
    EXPECT_EQ(edit->SelLength(), 0);
    QTest::keyClicks(edit, u"34"_s);
    EXPECT_EQ(edit->Text(), u"1234"_s);
    EXPECT_EQ(edit->ValText(), u"1,234"_s);
    EXPECT_EQ(changes->count(), 2);
}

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
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(edit->Text(), u"12"_s);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(changes->count(), 0);
    EXPECT_EQ(beeps->count(), 0);
}

TEST_F(NumEditTest, BackspaceOnAFullSelectionEmptiesAndNotifies) {
    edit->setText(u"12.5"_s);
    clickIn();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), u"12"_s);
    EXPECT_TRUE(edit->Modified());

    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), u""_s);
    EXPECT_FALSE(edit->Modified());
    EXPECT_EQ(changes->count(), 2);

    QTest::keyClick(edit, Qt::Key_Delete);  // nothing left to delete
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(NumEditTest, PasteCleansTheClipboardText) {
    struct PasteCase {
        const char16_t* text;
        bool selectAll;
        const char16_t* clipboard;
        const char16_t* expected;
    };
    const PasteCase cases[] = {
        {u"", false, u"1,234", u"1234"},
        {u"", false, u"12abc", u"12"},
        {u"12", false, u"34", u"1234"},
        {u"12", true, u"34", u"34"},
    };
    clickIn();
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.clipboard).toStdString());
        edit->setText(QString::fromUtf16(c.text));
        if (c.selectAll) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_End);
        }
        QGuiApplication::clipboard()->setText(QString::fromUtf16(c.clipboard));
        changes->clear();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->Text(), QString::fromUtf16(c.expected));
        EXPECT_EQ(edit->SelLength(), 0);
        EXPECT_EQ(changes->count(), 1);
    }
    EXPECT_EQ(beeps->count(), 0);
}

TEST_F(NumEditTest, APasteThatWouldLoseDigitsIsRefusedAndReported) {
    QSignalSpy refusals(edit, &TNumEdit::pasteRefused);
    clickIn();
    edit->setText(u"1234"_s);
    QGuiApplication::clipboard()->setText(u"567890"_s);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), u"1234"_s);
    EXPECT_EQ(refusals.count(), 1);
    EXPECT_EQ(beeps->count(), 1);
    EXPECT_EQ(changes->count(), 0);

    // Through the menu, with the beep off, as the main window's fields have it.
    edit->setErrorBeep(false);
    QGuiApplication::clipboard()->setText(u"12345678901"_s);
    choose(openMenu(), 4);
    EXPECT_EQ(edit->Text(), u"1234"_s);
    EXPECT_EQ(refusals.count(), 2);
    EXPECT_EQ(beeps->count(), 1);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(NumEditTest, CopyAndCutTakeTheValueOrTheDisplay) {
    edit->setText(u"1234"_s);
    tabIn();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1234"_s);
    edit->setImageCopy(true);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1,234"_s);
    EXPECT_EQ(edit->Text(), u""_s);
    EXPECT_EQ(changes->count(), 1);

    // Nothing selected: nothing copied or cut.
    edit->setText(u"5"_s);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), u"5"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1,234"_s);
}

TEST_F(NumEditTest, CtrlZIsRefusedAndTheMenuUndoRedoes) {
    edit->setText(u"12"_s);
    clickIn();
    QTest::keyClick(edit, '3');
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), u"123"_s);
    EXPECT_EQ(beeps->count(), 1);

    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(enabledItems(*menu), (std::vector<int>{0, 7}));
    choose(menu, 0);
    EXPECT_EQ(edit->Text(), u"12"_s);
    EXPECT_TRUE(everythingSelected());

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    choose(menu, 0);
    EXPECT_EQ(edit->Text(), u"123"_s);
    EXPECT_EQ(changes->count(), 3);
    EXPECT_TRUE(edit->hasFocus());

    edit->setErrorBeep(false);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(beeps->count(), 1);
}

TEST_F(NumEditTest, MenuDeleteEmptiesASelectedValue) {
    edit->setText(u"123"_s);
    tabIn();
    QGuiApplication::clipboard()->setText(u"9"_s);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(enabledItems(*menu), (std::vector<int>{2, 3, 4, 5}));
    choose(menu, 5);
    EXPECT_EQ(edit->Text(), u""_s);
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(NumEditTest, RightClickOnAnUnfocusedFieldFocusesItFirst) {
    edit->setText(u"7"_s);
    after->setFocus();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(everythingSelected());
    menu->close();
    EXPECT_TRUE(everythingSelected());
}

TEST_F(NumEditTest, TheOwnersMenuShowsInsteadNoneShowsNothingAndTheOwnComesBack) {
    QMenu* own = edit->PopupMenu();
    QMenu owners;
    owners.addAction(u"住所録から"_s);
    edit->setPopupMenu(&owners);
    EXPECT_EQ(edit->PopupMenu(), &owners);
    QMenu* shown = openMenu();
    EXPECT_EQ(shown, &owners);
    ASSERT_NE(shown, nullptr);
    shown->close();

    edit->setPopupMenu(nullptr);
    EXPECT_EQ(openMenu(), nullptr);

    edit->setPopupMenu(own);
    shown = openMenu();
    EXPECT_EQ(shown, own);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->actions().size(), 8);
    shown->close();
}

TEST_F(NumEditTest, ReadOnlyOffersOnlyCopyAndSelectAll) {
    edit->setText(u"123"_s);
    edit->setReadOnly(true);
    QGuiApplication::clipboard()->setText(u"9"_s);
    tabIn();
    QTest::keyClicks(edit, u"45-"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), u"123"_s);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_EQ(beeps->count(), 0);

    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(enabledItems(*menu), (std::vector<int>{3}));  // everything selected
    choose(menu, 3);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"123"_s);

    QTest::keyClick(edit, Qt::Key_End);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(enabledItems(*menu), (std::vector<int>{7}));
    choose(menu, 7);
    EXPECT_TRUE(everythingSelected());
}

TEST_F(NumEditTest, EnterMovesTheFocusOnlyWithEnterFocusMove) {
    tabIn();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(beeps->count(), 1);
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
    QTest::keyClick(edit, '7');
    EXPECT_EQ(windowKeys.keys, (std::vector<int>{Qt::Key_F2, Qt::Key_Escape}));
    EXPECT_EQ(beeps->count(), 0);

    // With Enter claimed for focus moves the field claims Escape too, and refuses it.
    edit->setEnterFocusMove(true);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(windowKeys.keys.size(), 2u);
    EXPECT_EQ(beeps->count(), 1);
}

TEST_F(NumEditTest, ArrowsMoveTheFocusOnlyWithArrowFocusMove) {
    tabIn();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());

    edit->setArrowFocusMove(true);
    QTest::keyClick(edit, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(after->hasFocus());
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
    EXPECT_EQ(changes->count(), 5);
    EXPECT_EQ(beeps->count(), 0);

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
    EXPECT_EQ(edit->SelLength(), 0);
    QMouseEvent drag(QEvent::MouseMove, overText, edit->mapToGlobal(overText), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drag);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, overText);
    EXPECT_TRUE(everythingSelected());
}

TEST_F(NumEditTest, ADigitIsRefusedWhenTheDisplayNoLongerFits) {
    edit->resize(60, edit->height());
    clickIn();
    QTest::keyClicks(edit, u"123456789"_s);
    const QFontMetrics metrics(edit->font(), edit);
    // Inside a sunken border of 2, less the margins and the frame allowance of the width test.
    const int innerWidth = (60 - 2 * 2) - 2 - 2 - 2 * 2;
    ASSERT_GT(edit->Text().size(), 0);
    ASSERT_LT(edit->Text().size(), 9);
    EXPECT_LE(metrics.horizontalAdvance(edit->ValText()), innerWidth);
    const QString longer = edit->Text() + u'0';
    EXPECT_GT(metrics.horizontalAdvance(MakeValText(longer, NumFormat{})), innerWidth);
    EXPECT_EQ(beeps->count(), 9 - edit->Text().size());
    EXPECT_EQ(changes->count(), edit->Text().size());

    // The full width again lets the digits in up to the length limit.
    edit->resize(121, edit->height());
    QTest::keyClicks(edit, u"123456789"_s);
    EXPECT_EQ(edit->Text().size(), 9);
}

// The first and last column inside the sunken frame where ink was drawn. The program's face has
// thin strokes: condensed and made smaller, its digits are drawn in mid greys.
std::pair<int, int> inkColumns(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    constexpr int frame = 2;
    int first = -1;
    int last = -1;
    for (int x = frame; x < image.width() - frame; ++x) {
        for (int y = frame; y < image.height() - frame; ++y) {
            if (qGray(image.pixel(x, y)) < 192) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(NumDisplayFit, AWiderTextIsCondensedThenAlsoMadeSmaller) {
    EXPECT_EQ(displayScale(50, 50), DisplayScale{});
    EXPECT_EQ(displayScale(100, 80), (DisplayScale{0.8, 1.0}));
    const DisplayScale small = displayScale(100, 30);
    EXPECT_DOUBLE_EQ(small.x, 0.3);
    EXPECT_DOUBLE_EQ(small.y, 0.3 / kMinCondensed);
    EXPECT_EQ(displayScale(100, -4), (DisplayScale{0.0, 0.0}));
}

// Assigned, pasted and computed values make no width test: one wider than the field is drawn
// whole inside it, never with its leading digits cut off.
TEST_F(NumEditTest, AValueWiderThanTheFieldIsDrawnWholeInsideIt) {
    const QFontMetrics metrics(edit->font(), edit);
    constexpr int frame = 2;
    for (const int width : {60, 36}) {
        edit->resize(width, edit->height());
        const int roomLeft = frame + edit->LeftMargin();
        const int roomRight = width - frame - edit->RightMargin();
        for (const QString& value : {u"123456789"_s, u"-123456789.123"_s}) {
            SCOPED_TRACE(value.toStdString() + " in " + std::to_string(width));
            edit->setText(value);
            ASSERT_GT(metrics.horizontalAdvance(edit->ValText()), roomRight - roomLeft);
            const QRect drawn = edit->DrawRect();
            EXPECT_GE(drawn.left(), roomLeft);
            EXPECT_LE(drawn.right(), roomRight);
            const auto [first, last] = inkColumns(edit);
            EXPECT_GE(first, drawn.left() - 1);
            EXPECT_LE(last, drawn.right() + 1);
            EXPECT_GE(last - first, drawn.width() * 2 / 3);  // the digits fill the box
        }
    }
    // The caret stands right after the drawn number.
    clickIn();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_NEAR(caret.x(), edit->DrawRect().right() + 1, 1);

    // A value that fits is drawn at its own width, as typing leaves it.
    edit->resize(121, edit->height());
    edit->setText(u"1234"_s);
    EXPECT_EQ(edit->DrawRect().width(), metrics.horizontalAdvance(u"1,234"_s));
}

TEST_F(NumEditTest, TheCaretStandsAfterTheLastDigitBeforeTheRightMark) {
    edit->setRightMark(u"円"_s);
    edit->setText(u"1234"_s);
    clickIn();
    const QFontMetrics metrics(edit->font(), edit);
    const int frame = 2;
    const int clientWidth = edit->width() - 2 * frame;
    const int textLeft =
        frame + clientWidth - metrics.horizontalAdvance(u"1,234円"_s) - edit->RightMargin() - 1;
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(caret.x(), textLeft + metrics.horizontalAdvance(u"1,234"_s));
    EXPECT_EQ(caret.width(), 1);
    EXPECT_EQ(caret.height(), metrics.height());

    // With fixed decimals the caret follows the typed decimals, before the padding zeros.
    edit->setRightMark({});
    edit->setDecimalLength(2);
    edit->setDecimalFixed(true);
    QTest::keyClicks(edit, u".5"_s);
    EXPECT_EQ(edit->ValText(), u"1,234.50"_s);
    const int fixedLeft =
        frame + clientWidth - metrics.horizontalAdvance(u"1,234.50"_s) - edit->RightMargin() - 1;
    EXPECT_EQ(
        edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(),
        fixedLeft + metrics.horizontalAdvance(u"1,234"_s) + metrics.horizontalAdvance(u".5"_s));
}

TEST_F(NumEditTest, AutoSizeFollowsTheFontAndTheMargins) {
    QFont large = edit->font();
    large.setPixelSize(30);
    large.setBold(true);
    edit->setFont(large);
    const int fontHeight = QFontMetrics(large, edit).height();
    EXPECT_EQ(edit->height(), fontHeight + 2 + 2 + 4);
    edit->setTopMargin(5);
    edit->setBottomMargin(-1);  // ignored
    EXPECT_EQ(edit->height(), fontHeight + 5 + 2 + 4);
    edit->setCtl3D(false);
    EXPECT_EQ(edit->height(), fontHeight + 5 + 2 + 2);

    clickIn();
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().width(), 2);  // bold

    edit->setAutoSize(false);
    edit->setTopMargin(0);
    EXPECT_EQ(edit->height(), fontHeight + 5 + 2 + 2);
}

// Whether the image holds a pixel close to the colour.
bool hasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 40 &&
                qAbs(pixel.green() - colour.green()) < 40 &&
                qAbs(pixel.blue() - colour.blue()) < 40) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(NumEditTest, PaintingShowsTheSelectionAndTheDisabledColour) {
    QFont large = edit->font();
    large.setPixelSize(24);
    large.setBold(true);
    edit->setFont(large);
    edit->setText(u"888"_s);
    const QColor highlight = edit->palette().color(QPalette::Highlight);
    const QColor disabled(220, 0, 0);
    edit->setDisabledColor(disabled);
    EXPECT_FALSE(hasColour(edit->grab().toImage(), highlight));

    tabIn();
    EXPECT_TRUE(hasColour(edit->grab().toImage(), highlight));
    EXPECT_FALSE(hasColour(edit->grab().toImage(), disabled));

    edit->setHideSelection(false);  // disabling moves the focus away
    edit->setEnabled(false);
    ASSERT_NE(edit->SelLength(), 0);
    const QImage greyed = edit->grab().toImage();
    EXPECT_TRUE(hasColour(greyed, disabled));
    EXPECT_FALSE(hasColour(greyed, highlight));
}

}  // namespace

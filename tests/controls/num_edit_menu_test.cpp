// The numeric field's clipboard and popup menu: paste cleaned or refused, copy and cut, undo
// from the menu only, the owner's menu in place of the field's, and a read-only field's items.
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

}  // namespace

/*
 * Checks that typing, pasting and composing stop at the entry limit, while text assigned by the
 * program stays whole. The fixture shows the field as its own window with a limit of five and
 * waits until it is active, because keyboard focus depends on that.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "app/limited_line_edit.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class LimitedLineEditTest : public testing::Test {
protected:
    void SetUp() override {
        edit.setEntryLimit(5);
        edit.show();
        edit.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
    }

    LimitedLineEdit edit;
};

TEST_F(LimitedLineEditTest, TypingStopsAtTheLimit) {
    QTest::keyClicks(&edit, u"1234567"_s);
    EXPECT_EQ(edit.text(), u"12345"_s);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, u"ab"_s);
    EXPECT_EQ(edit.text(), u"1234a"_s);
}

TEST_F(LimitedLineEditTest, AssignedTextIsNeverCutAndCanBeShortened) {
    edit.setText(u"0123456789"_s);
    EXPECT_EQ(edit.text(), u"0123456789"_s);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, u"x"_s);
    // With ten characters and a limit of five there is no room, so the key is refused, but the
    // surplus is not cut. Deleting still works while the text is too long.
    EXPECT_EQ(edit.text(), u"0123456789"_s);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"012345678"_s);
}

TEST_F(LimitedLineEditTest, PasteIsCutToTheRoomLeft) {
    QTest::keyClicks(&edit, u"ab"_s);
    QGuiApplication::clipboard()->setText(u"123456"_s);
    QTest::keySequence(&edit, QKeySequence::Paste);
    // Two characters are present, so three of the six pasted ones fit.
    EXPECT_EQ(edit.text(), u"ab123"_s);

    // Pasting over a selection makes room for it.
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), u"12345"_s);
}

TEST_F(LimitedLineEditTest, ComposedTextIsCutToTheRoomLeft) {
    QTest::keyClicks(&edit, u"ab"_s);
    // Composed text arrives as an event of its own and not as key presses, so the limit has to
    // hold on this path too. Each kana counts as one: 2 + 3 fill the five places.
    QInputMethodEvent commit;
    commit.setCommitString(u"あいうえお"_s);
    QCoreApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), u"abあいう"_s);
}

}  // namespace

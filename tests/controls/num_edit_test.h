#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/num_edit.h"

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

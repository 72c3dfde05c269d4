// Every text of the main window and the print-position dialog can be read in full: none is cut
// by its own control or covered by another one, in the fonts the program draws with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "app/form_slip97y_prn.h"
#include "app/limited_line_edit.h"
#include "controls/num_edit.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/started_window_test.h"
#include "tests/support/text_visibility.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class WindowTextsTest : public StartedWindowTest {};

TEST_F(WindowTextsTest, TheMainWindowShowsEveryTextInFull) {
    start();
    // The longest texts the window shows: the address warning and long offsets.
    form->Edit_Add1->setText(QString(41, u'あ'));
    form->Edit_Add1->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(form->Label_Warning->text().isEmpty());
    for (const int kind : {0, 6, 7}) {
        choose(kind);
        form->Label_Prn_Top->setText(u"-1200"_s);
        form->Label_Prn_Left->setText(u"-1200"_s);
        QApplication::processEvents();
        EXPECT_EQ(unreadableTexts(*form), QStringList())
            << form->ComboBox_SEL->currentText().toStdString();
    }
}

TEST_F(WindowTextsTest, ThePrintPositionDialogShowsEveryTextInFull) {
    start();
    TForm_SLIP97YPrn& dialog = form->printPositionDialog();
    form->Label_Prn_Top->setText(u"-1200"_s);
    form->Label_Prn_Left->setText(u"123456789"_s);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(unreadableTexts(dialog), QStringList());
}

}  // namespace

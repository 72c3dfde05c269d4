// The window's button pictures come out of the program exactly as their drawings render.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "app/button_picture.h"
#include "app/form_main.h"
#include "tests/support/form_start.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ButtonPicture, EachPictureIsItsRenderedDrawingPixelForPixel) {
    for (const QString& name :
         {u"transfer"_s, u"help"_s, u"clear_memo"_s, u"clear_destination"_s, u"save_sender"_s}) {
        const QImage rendered =
            QImage(u"%1/%2.png"_s.arg(QString::fromUtf8(RIVO_RENDERED_PICTURES), name))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(rendered.isNull()) << name.toStdString();
        const QImage shown =
            buttonPicture(name).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, rendered) << name.toStdString();
    }
    EXPECT_TRUE(buttonPicture(u"no_such_picture"_s).isNull());
}

TEST(ButtonPicture, ThePictureButtonsOfTheWindowShowThem) {
    ScriptedPrompter prompter;
    TForm_Main form{&prompter};
    ASSERT_TRUE(showStarted(form));
    for (const char* name :
         {"BitBtn_1", "BitBtn_WebHelp", "BitBtn_MemoCLS", "BitBtn_CLS", "BitBtn_My"}) {
        const auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull()) << name;
    }
}

}  // namespace

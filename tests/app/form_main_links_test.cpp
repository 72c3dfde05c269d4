/*
 * Checks where the main window's mail and help buttons lead. The mail URL is built and inspected
 * by itself first, then again through a click on the button, with a recording opener standing in
 * for the desktop's mail program. The help button is followed to the GuideViewer it leaves among
 * the form's children, and the viewer's jump from a contents link to its heading is tested without
 * the main window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "app/form_main.h"
#include "app/guide_viewer.h"
#include "app/support_links.h"
#include "app/user_guide.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

TEST(SupportLinks, MailAddressIsTheMailAddressOnly) {
    const QUrl url = supportMailUrl(u"support@rivo.example.jp"_s);
    EXPECT_EQ(
        url.toString(QUrl::FullyEncoded),
        u"mailto:support@rivo.example.jp?subject=rivo%E3%81%B8%E3%81%AE%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&cc=&bcc=&"_s);
    EXPECT_EQ(url.toString(QUrl::FullyDecoded),
              u"mailto:support@rivo.example.jp?subject=rivoへの問い合わせ&cc=&bcc=&"_s);

    // Characters that would start the query or a fragment stay inside the address.
    const QUrl crafted = supportMailUrl(u"a@b.jp?bcc=x@evil.example#z"_s);
    EXPECT_EQ(crafted.path(), u"a@b.jp?bcc=x@evil.example#z"_s);
    EXPECT_EQ(crafted.query(QUrl::FullyDecoded), u"subject=rivoへの問い合わせ&cc=&bcc=&"_s);
    EXPECT_FALSE(crafted.hasFragment());
    EXPECT_TRUE(crafted.isValid());
}

TEST(SupportLinks, TheMailButtonWritesToTheBuildsAddress) {
    ScriptedPrompter prompter;
    RecordingUrlOpener opener;
    // Declared after the prompter and the opener, since the form holds pointers to both and has to
    // be destroyed first.
    TForm_Main form(&prompter);
    form.setUrlOpener(&opener);
    form.show();

    QTest::mouseClick(form.BitBtn_SendMail, Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toString(QUrl::FullyDecoded),
              u"mailto:"_s + SupportMailAddress() + u"?subject=rivoへの問い合わせ&cc=&bcc=&"_s);
}

// The build's help address is empty by default: the help button shows the user guide, one
// window however often it is pressed, and opens no browser.
TEST(SupportLinks, WithoutAHelpPageTheHelpButtonShowsTheUserGuide) {
    ASSERT_TRUE(HelpPageAddress().isEmpty());
    ScriptedPrompter prompter;
    RecordingUrlOpener opener;
    TForm_Main form(&prompter);
    form.setUrlOpener(&opener);
    form.show();

    QTest::mouseClick(form.BitBtn_WebHelp, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn_WebHelp, Qt::LeftButton);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u"\n"_s).toStdString();
    const QList<GuideViewer*> viewers = form.findChildren<GuideViewer*>();
    // A second viewer from the second click would make this 2. The assert also guards the
    // viewers[0] reads below.
    ASSERT_EQ(viewers.size(), 1);
    const QTextBrowser* text = viewers[0]->text();
    EXPECT_TRUE(viewers[0]->isVisible());
    EXPECT_TRUE(text->toPlainText().startsWith(u"rivo 送り状印刷 ご利用ガイド"_s));
    EXPECT_TRUE(text->toPlainText().contains(u"ファイルの保存場所"_s));
}

TEST(SupportLinks, TheGuidesContentsLinksGoToTheirHeadings) {
    // As the table of contents writes them: lower-case, blanks as hyphens, punctuation dropped.
    EXPECT_TRUE(fragmentNamesHeading(u"pdfファイルに保存"_s, u"PDFファイルに保存"_s));
    // The brackets, 〒 and → count as punctuation, so "（〒→住所）" shrinks to "住所" at the end of the
    // fragment.
    EXPECT_TRUE(fragmentNamesHeading(u"郵便番号から住所を入れる住所"_s,
                                     u"郵便番号から住所を入れる（〒→住所）"_s));
    // A heading that is only the beginning of the fragment is no match.
    EXPECT_FALSE(fragmentNamesHeading(u"印刷する"_s, u"印刷"_s));
    EXPECT_FALSE(fragmentNamesHeading(QString(), QString()));

    GuideViewer viewer(userGuideFile(), nullptr);
    viewer.show();
    QScrollBar* scroll = viewer.text()->verticalScrollBar();
    // Starting at the top is what lets a value above 0 prove the jump.
    ASSERT_EQ(scroll->value(), 0);
    Q_EMIT viewer.text()->anchorClicked(QUrl(u"#困ったとき"_s));
    EXPECT_GT(scroll->value(), 0);
    // The scroll value shows only that the view moved; the cursor's block shows which heading it
    // reached.
    EXPECT_EQ(viewer.text()->textCursor().block().text(), u"困ったとき"_s);
}

}  // namespace

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "app/form_main.h"
#include "app/support_links.h"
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
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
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

TEST(SupportLinks, ButtonsOpenTheBuildsAddresses) {
    ScriptedPrompter prompter;
    RecordingUrlOpener opener;
    TForm_Main form(&prompter);
    form.setUrlOpener(&opener);
    form.show();

    QTest::mouseClick(form.BitBtn_WebHelp, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn_SendMail, Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(opener.opened[0], QUrl(HelpPageAddress()));
    EXPECT_EQ(opener.opened[0].scheme(), u"https"_s);
    EXPECT_EQ(opener.opened[1].toString(QUrl::FullyDecoded),
              u"mailto:"_s + SupportMailAddress() + u"?subject=rivoへの問い合わせ&cc=&bcc=&"_s);
}

}  // namespace

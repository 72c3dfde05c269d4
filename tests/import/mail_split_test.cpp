// Several order mails pasted at once, split into one text per mail.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "import/order_mail/mail_split.h"
#include "import/order_mail/order_mail_reader.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A shop's confirmation mail: the orderer's block, then the recipient's, then the items.
QString confirmationMail(const QString& number, const QString& recipient, const QString& zip) {
    // The orderer's name is fixed and differs from the recipient's, so reading the wrong block
    // shows up at once. The adjacent literals form one string, and the _s at the end applies to
    // all of it. The three values are filled in by a single call, in the order %1, %2, %3.
    return u"%1 様\nこの度はご注文ありがとうございます。\n"
           u"ご注文番号：%2\n"
           u"────────────────\n"
           u"【ご注文者】\n〒100-0001\n東京都千代田区千代田1-1\n注文 太郎 様\nTEL 03-0000-0000\n"
           u"\n"
           u"【お届け先】\n〒%3\n大阪府大阪市北区梅田1-1-1\n%1 様\nTEL 06-0000-0000\n"
           u"────────────────\n"
           u"【ご注文商品】\n紅茶 2個\n\nまたのご利用をお待ちしております。\n"_s.arg(recipient,
                                                                                     number, zip);
}

// A web form's lines, one caption per line.
QString formMail(const QString& name, const QString& zip) {
    // No order number, and no greeting that marks a new mail: when several are joined, the next
    // one begins right after the メール line with its postal code.
    return u"郵便番号：%2\n住所：東京都港区芝公園4-2-8\n\nお名前：%1\n電話番号：03-1111-2222\n"
           u"-----\nメール：a@example.com\n"_s.arg(name, zip);
}

struct Case {
    const char* what;
    QString pasted;
    // The recipient's name in each mail found, in order.
    QStringList names;
    // Left empty when a case does not check order numbers.
    QStringList numbers = {};
};

// The split is judged by reading each part as an order mail. A cut in the wrong place then shows
// as a missing, extra or wrong name, whatever blank lines the parts keep at their ends.
TEST(MailSplit, OneTextPerMail) {
    // Blank lines and dashes occur inside a single mail, and a confirmation mail has two address
    // blocks, so none of these may cut by itself. A form feed cuts even where a mail has nothing
    // but a name, and one at the very end adds no empty mail.
    const Case cases[] = {
        {"one mail with dash and blank lines inside stays whole",
         confirmationMail(u"A-1"_s, u"山田 花子"_s, u"530-0001"_s),
         {u"山田 花子"_s},
         {u"A-1"_s}},
        {"two confirmation mails, each with orderer and recipient",
         confirmationMail(u"A-1"_s, u"山田 花子"_s, u"530-0001"_s) +
             confirmationMail(u"A-2"_s, u"佐藤 次郎"_s, u"530-0002"_s),
         {u"山田 花子"_s, u"佐藤 次郎"_s},
         {u"A-1"_s, u"A-2"_s}},
        {"three form mails, one after the other",
         formMail(u"鈴木 一郎"_s, u"105-0011"_s) + formMail(u"高橋 二郎"_s, u"105-0012"_s) +
             formMail(u"田中 三郎"_s, u"105-0013"_s),
         {u"鈴木 一郎"_s, u"高橋 二郎"_s, u"田中 三郎"_s}},
        {"form feed lines split, even between incomplete mails",
         u"お名前：鈴木 一郎\n\f\nお名前：高橋 二郎\n\f"_s,
         {u"鈴木 一郎"_s, u"高橋 二郎"_s}},
        {"a form feed line inside a line break pair",
         formMail(u"鈴木 一郎"_s, u"105-0011"_s).replace(u'\n', u"\r\n"_s) + u"\f\r\n"_s +
             formMail(u"高橋 二郎"_s, u"105-0012"_s),
         {u"鈴木 一郎"_s, u"高橋 二郎"_s}},
        {"nothing but blanks and form feeds gives nothing", u"\n  \n\f\n\n"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList mails = splitOrderMails(c.pasted);
        QStringList names;
        QStringList numbers;
        for (const QString& mail : mails) {
            const OrderMailReading reading = readOrderMail(mail);
            names.append(reading.order.destination.name);
            numbers.append(reading.order.orderNumber);
        }
        // Comparing whole lists checks the number of mails and their order too; on failure the
        // parts are printed with a ruler between them.
        EXPECT_EQ(names, c.names) << mails.join(u"\n=====\n"_s).toStdString();
        // An empty list means "not checked", not "no numbers expected".
        if (!c.numbers.isEmpty()) {
            EXPECT_EQ(numbers, c.numbers);
        }
    }
}

}  // namespace

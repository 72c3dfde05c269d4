// The order-mail reader on hand-written mails of the structures shops receive (carts' order and
// shipping mails, storefront notices, form-mail and spreadsheet-form notices, customers' own
// mails), each beside the five fields a careful person types from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "import/order_mail/mail_split.h"
#include "import/order_mail/order_mail_reader.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(OrderMailSamples, EveryMailGivesItsFiveFields) {
    const QDir folder(testDataPath(u"order_mails"_s));
    const QStringList mails = folder.entryList({u"*.txt"_s}, QDir::Files, QDir::Name);
    ASSERT_GE(mails.size(), 40);
    for (const QString& mail : mails) {
        const QString base = mail.chopped(4);
        const QJsonObject expected =
            QJsonDocument::fromJson(contentOf(folder.filePath(base + u".json"_s))).object();
        ASSERT_FALSE(expected.isEmpty()) << base.toStdString() << ": no expected fields";
        const Destination read =
            readOrderMail(QString::fromUtf8(contentOf(folder.filePath(mail)))).order.destination;
        const std::pair<const char*, const QString&> fields[] = {{"zip", read.zip},
                                                                 {"add1", read.add1},
                                                                 {"add2", read.add2},
                                                                 {"name", read.name},
                                                                 {"tel", read.tel}};
        // Pasted among others, each stays one mail; a gift to two recipients is one per
        // recipient.
        const QStringList parts =
            splitOrderMails(QString::fromUtf8(contentOf(folder.filePath(mail))));
        EXPECT_EQ(parts.size(), expected.value(u"mails"_s).toInt(1))
            << base.toStdString() << ":\n"
            << parts.join(u"\n=====\n"_s).toStdString();
        for (const auto& [key, value] : fields) {
            EXPECT_EQ(value, expected.value(QString::fromLatin1(key)).toString())
                << base.toStdString() << " ("
                << expected.value(u"structure"_s).toString().toStdString() << "): " << key;
        }
    }
}

}  // namespace

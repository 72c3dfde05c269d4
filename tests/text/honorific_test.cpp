#include <gtest/gtest.h>

#include <QString>

#include "tests/support/qstring_printer.h"
#include "text/honorific.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Honorific, TellsAndRemovesTheHonorificAtTheEndOnly) {
    const struct {
        QString name;
        bool endsWithOne;
        QString without;
    } cases[] = {
        {u"田中 健太 様"_s, true, u"田中 健太"_s},
        {u"田中健太様"_s, true, u"田中健太"_s},
        {u"田中 健太　様　"_s, true, u"田中 健太"_s},
        {u"田中 健太 さま"_s, true, u"田中 健太"_s},
        {u"田中健太殿"_s, true, u"田中健太"_s},
        {u"株式会社サンプル 御中"_s, true, u"株式会社サンプル 御中"_s},
        // Care of: the name ends with the addressee, who still gets an honorific.
        {u"山田様方 鈴木 一郎"_s, false, u"山田様方 鈴木 一郎"_s},
        {u"山田 一郎様方"_s, false, u"山田 一郎様方"_s},
        {u"様子 見太郎"_s, false, u"様子 見太郎"_s},
        {u"田中 健太"_s, false, u"田中 健太"_s},
        {u"様"_s, true, u"様"_s},
        {QString(), false, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(endsWithHonorific(c.name), c.endsWithOne) << qPrintable(c.name);
        EXPECT_EQ(withoutPersonalHonorific(c.name).toString(), c.without) << qPrintable(c.name);
    }
}

}  // namespace

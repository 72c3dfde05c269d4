// The order-mail reader on real-looking texts: the faults it mends, whole mails, widths,
// honorifics and readings, telephones, signatures, and what it tells the operator.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "import/order_mail/mail_text.h"
#include "import/order_mail/order_mail_reader.h"
#include "tests/import/order_mail_reader_test.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each of these went wrong with the transfer of テキスト転送.
TEST(OrderMailReader, MendsWhatTheTextTransferGotWrong) {
    expectReadings({
        // Heading lines are no names.
        {u"【お届け先】\n〒100-0001\n東京都千代田区千代田1-1\n山田 太郎 様\nTEL 03-1234-5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, u"03-1234-5678"_s}},
        {u"◎お届け先\n山田 太郎\n〒100-0001\n東京都千代田区千代田1-1\n03-1234-5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, u"03-1234-5678"_s}},
        {u"▽お名前\n山田 太郎\n▽郵便番号\n100-0001\n▽住所\n東京都千代田区千代田1-1\n"
         u"▽電話番号\n03-1234-5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, u"03-1234-5678"_s}},
        {u"[送付先] 山田 太郎 様\n〒100-0001 東京都千代田区千代田1-1\nTEL 03-1234-5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, u"03-1234-5678"_s}},
        // A building line goes to the second address field, never to the name.
        {u"〒100-0001\n東京都千代田区千代田1-1\n第1ビル7階\n山田 太郎\n03-1234-5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"第1ビル7階"_s, u"山田 太郎"_s,
          u"03-1234-5678"_s}},
        {u"山田 太郎 様\n〒100-0001\n東京都千代田区千代田1-1\n桜荘396\n03-1234-5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"桜荘396"_s, u"山田 太郎"_s,
          u"03-1234-5678"_s}},
        // The layouts add 様 themselves.
        {u"〒100-0001\n東京都千代田区千代田1-1\n田中 健太 様"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"田中 健太"_s, {}}},
        // Captions alone on their line, the value on the next.
        {u"▽住所\n東京都千代田区千代田1-1\n▽お名前\n田中 健太"_s,
         {{}, u"東京都千代田区千代田1-1"_s, {}, u"田中 健太"_s, {}}},
        // Katakana stays full-width.
        {u"〒812-0011\n福岡県福岡市博多区博多駅前1-2-3\n博多サンプルビル3F\n田中 健太 様"_s,
         {u"812-0011"_s,
          u"福岡県福岡市博多区博多駅前1-2-3"_s,
          u"博多サンプルビル3F"_s,
          u"田中 健太"_s,
          {}}},
        // The recipient, not the orderer.
        {u"【ご注文者】\n山田 太郎 様\n〒100-0001\n東京都千代田区千代田1-1\n03-1234-5678\n"
         u"【お届け先】\n鈴木 花子 様\n〒530-0001\n大阪府大阪市北区梅田1-2-3\n06-1234-5678"_s,
         {u"530-0001"_s, u"大阪府大阪市北区梅田1-2-3"_s, {}, u"鈴木 花子"_s, u"06-1234-5678"_s}},
    });
}

TEST(OrderMailReader, FindsTheBlockInAWholeConfirmationMail) {
    QStringList mail{u"山田 太郎 様"_s,
                     QString(),
                     u"この度はご注文いただき、誠にありがとうございます。"_s,
                     u"ご注文番号：20240501-0001"_s,
                     u"お支払い方法：代金引換"_s,
                     u"━━━━━━━━━━━━━━━━"_s,
                     u"【ご注文商品】"_s};
    for (int i = 0; i < 100; ++i) {
        mail << u"商品名：サンプル商品 %1"_s.arg(i) << u"数量：1個　単価：1,200円"_s
             << u"商品番号：ITEM-%1"_s.arg(1000 + i);
    }
    mail << QString() << u"【ご注文者】"_s << u"お名前：山田 太郎 様"_s
         << u"ご住所：〒100-0001 東京都千代田区千代田1-1"_s << u"電話番号：03-1234-5678"_s
         << QString() << u"【お届け先】"_s << u"お名前：鈴木 花子 様"_s
         << u"ご住所：〒530-0001 大阪府大阪市北区梅田1-2-3"_s << u"梅田ハイツ101"_s
         << u"お届け希望日：指定なし"_s << u"━━━━━━━━━━━━━━━━"_s << u"サンプル通販"_s
         << u"〒150-0001 東京都渋谷区神宮前1-2-3"_s << u"TEL：03-0000-0000"_s
         << u"━━━━━━━━━━━━━━━━"_s;
    ASSERT_GT(mail.size(), 300);
    const OrderMailReading reading = readOrderMail(mail.join(u'\n'));
    EXPECT_EQ(reading.order.destination, (Destination{u"530-0001"_s,
                                                      u"大阪府大阪市北区梅田1-2-3"_s,
                                                      u"梅田ハイツ101"_s,
                                                      u"鈴木 花子"_s,
                                                      {}}));
    EXPECT_EQ(reading.order.orderNumber, u"20240501-0001"_s);
    // The shop's telephone in the signature is not the recipient's.
    EXPECT_EQ(reading.notFound, QStringList{u"電話番号が見つかりません"_s});
}

TEST(OrderMailReader, TakesTheOrderersBlockWhenTheRecipientsSaysSo) {
    for (const QString& recipient : {u"【お届け先】\nご注文者と同じ"_s, u"お届け先：同上"_s,
                                     u"【お届け先】\n（ご注文者様と同じ）"_s,
                                     u"【お届け先】\n\n【ご注文内容】\nサンプル商品 1個"_s}) {
        const OrderMailReading reading = readOrderMail(
            u"【ご注文者】\n山田 太郎 様\n〒100-0001\n東京都千代田区千代田1-1\n03-1234-5678\n\n"_s +
            recipient);
        EXPECT_EQ(reading.order.destination, (Destination{u"100-0001"_s,
                                                          u"東京都千代田区千代田1-1"_s,
                                                          {},
                                                          u"山田 太郎"_s,
                                                          u"03-1234-5678"_s}))
            << recipient.toStdString();
        EXPECT_TRUE(reading.recipientIsOrderer) << recipient.toStdString();
        EXPECT_TRUE(reading.guidance().contains(u"お届け先はご注文者と同じです"_s));
    }
}

TEST(OrderMailReader, FoldsDigitsAndLatinLettersOnly) {
    expectReadings({
        {u"〒１００ー０００１\n東京都千代田区千代田１ー１\nＡＢＣビル３Ｆ\nヤマダ商店　山田　太郎　"
         u"様\n"
         u"０３－１２３４－５６７８"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"ABCビル3F"_s, u"ヤマダ商店　山田　太郎"_s,
          u"03-1234-5678"_s}},
        // A long-vowel mark between digits is a hyphen; elsewhere it stays.
        {u"〒100ｰ0001\n東京都千代田区千代田1−1\nコーポ・サンプル２０２\n山田 太郎\n090‐1234‐5678"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"コーポ・サンプル202"_s, u"山田 太郎"_s,
          u"090-1234-5678"_s}},
        // The telephone as written: brackets and blanks stay.
        {u"お名前：山田 太郎\n住所：東京都千代田区千代田1-1\n電話：(03)1234-5678"_s,
         {{}, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, u"(03)1234-5678"_s}},
    });
}

TEST(OrderMailReader, RemovesPersonalHonorificsAndReadingsOnly) {
    expectReadings({
        {u"お名前：山田 太郎さま"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
        {u"お名前：山田 太郎 殿"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
        {u"お名前：鈴木様方 山田 太郎"_s, {{}, {}, {}, u"鈴木様方 山田 太郎"_s, {}}},
        {u"お名前：株式会社サンプル 御中"_s, {{}, {}, {}, u"株式会社サンプル 御中"_s, {}}},
        {u"お名前：山田 太郎（やまだ たろう）様"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
        {u"お名前：山田 太郎\nフリガナ：ヤマダ タロウ"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
        {u"ヤマダ タロウ\n山田 太郎 様"_s, {{}, {}, {}, u"山田 太郎"_s, {}}},
        // With nothing else, a name in katakana is the name.
        {u"お名前：スミス ジョン\n住所：東京都港区六本木6-10-1"_s,
         {{}, u"東京都港区六本木6-10-1"_s, {}, u"スミス ジョン"_s, {}}},
        // The company goes in front of the person's name.
        {u"株式会社サンプル\n営業部\n山田 太郎 様\n東京都港区六本木6-10-1"_s,
         {{}, u"東京都港区六本木6-10-1"_s, {}, u"株式会社サンプル 営業部 山田 太郎"_s, {}}},
    });
}

TEST(OrderMailReader, JoinsThePrefectureAndSplitsALongAddress) {
    expectReadings({
        {u"都道府県：東京都\n住所：千代田区千代田1-1"_s,
         {{}, u"東京都千代田区千代田1-1"_s, {}, {}, {}}},
        {u"〒100-0001\n東京都\n千代田区千代田1-1\n山田 太郎"_s,
         {u"100-0001"_s, u"東京都千代田区千代田1-1"_s, {}, u"山田 太郎"_s, {}}},
        {u"住所：東京都 千代田区千代田1-1"_s, {{}, u"東京都千代田区千代田1-1"_s, {}, {}, {}}},
        {u"住所：神奈川県横浜市港北区新横浜三丁目1番地2 サンプルガーデンテラス新横浜第二1201号室"_s,
         {{},
          u"神奈川県横浜市港北区新横浜三丁目1番地2"_s,
          u"サンプルガーデンテラス新横浜第二1201号室"_s,
          {},
          {}}},
    });
}

TEST(OrderMailReader, SaysWhatItDidNotFind) {
    const OrderMailReading reading = readOrderMail(u"山田 太郎 様\n東京都千代田区千代田1-1"_s);
    EXPECT_EQ(reading.notFound,
              (QStringList{u"郵便番号が見つかりません"_s, u"電話番号が見つかりません"_s}));
    EXPECT_EQ(reading.guidance(),
              u"メール読取で転送しました　郵便番号が見つかりません　電話番号が見つかりません"_s);
    EXPECT_FALSE(reading.noText);

    const OrderMailReading nothing = readOrderMail(u" \n\t\n　"_s);
    EXPECT_TRUE(nothing.noText);
    EXPECT_EQ(nothing.order, Order{});

    const OrderMailReading prose = readOrderMail(u"いつもありがとうございます。"_s);
    EXPECT_EQ(prose.notFound.size(), 4);
}

// Telephones written for abroad or with full-width brackets are written the domestic way;
// other forms stay as written.
TEST(OrderMailReader, WritesTelephonesTheDomesticWay) {
    const std::pair<QString, QString> cases[] = {
        {u"+81 90 1234 5678"_s, u"090-1234-5678"_s},
        {u"+81-3-1234-5678"_s, u"03-1234-5678"_s},
        {u"+819012345678"_s, u"090-1234-5678"_s},
        {u"+81 (0)90-1234-5678"_s, u"090-1234-5678"_s},
        {u"＋８１ ９０ １２３４ ５６７８"_s, u"090-1234-5678"_s},
        {u"+81312345678"_s, u"03-1234-5678"_s},
        {u"（080）8843-3223"_s, u"080-8843-3223"_s},
        {u"03（1234）5678"_s, u"03-1234-5678"_s},
        {u"（0422）12-3456"_s, u"0422-12-3456"_s},
        {u"(03)1234-5678"_s, u"(03)1234-5678"_s},
        {u"09012345678"_s, u"09012345678"_s},
        // Too short, too long or too loosely written: no telephone.
        {u"+81 90 1234 56"_s, QString()},
        {u"03(-------3-1234-5678"_s, QString()},
        {u"+81-9-0-1-2-3-4-5-6-7-8"_s, u"090-1234-5678"_s},
        {u"+81 90 1234 56789"_s, QString()},
    };
    for (const auto& [written, domestic] : cases) {
        EXPECT_EQ(readOrderMail(u"電話番号：%1"_s.arg(written)).order.destination.tel, domestic)
            << written.toStdString();
    }
    // The fax and the emergency contact are not the addressee's number.
    expectReadings({
        {u"FAX：03-1111-2222\n電話：+81 90 1234 5678"_s, {{}, {}, {}, {}, u"090-1234-5678"_s}},
        {u"緊急連絡先：03-1111-2222\n090-1234-5678"_s, {{}, {}, {}, {}, u"090-1234-5678"_s}},
        {u"緊急連絡先：03-1111-2222"_s, {{}, {}, {}, {}, u"03-1111-2222"_s}},
    });
}

// Forms' captions with hints and marks, and notices that ask a question and give the answer on
// the next line.
TEST(OrderMailReader, ReadsHintedCaptionsAndAnswersOnTheNextLine) {
    const Destination expected{
        u"301-0821"_s, u"茨城県龍ケ崎市佐貫町647"_s, {}, u"菊地 亮"_s, u"0297-62-0000"_s};
    for (
        const QString& text : {
            u"お名前 ※必須：菊地 亮\n部署名（法人の方のみ）：\n郵便番号（例：123-4567）：3010821\n"
            u"住所（都道府県から）：茨城県龍ケ崎市佐貫町647\n電話番号（半角）：0297-62-0000"_s,
            u"お名前（必須）\t菊地 亮\n郵便番号（例）123-4567\t301-0821\n"
            u"ご住所（番地まで）\t茨城県龍ケ崎市佐貫町647\n電話番号\t0297-62-0000"_s,
            u"Q1. お名前\nA.\n菊地 亮\nQ2. 郵便番号\nA. 3010821\nQ3. ご住所\nA.\n"
            u"茨城県龍ケ崎市佐貫町647\nQ4. 電話番号\nA. 0297-62-0000\nQ5. ご希望の商品\nA. セットA"_s,
            u"お名前を教えてください\n菊地 亮\n\nお届け先の郵便番号を入力してください\n3010821\n\n"
            u"お届け先のご住所をご記入ください\n茨城県龍ケ崎市佐貫町647\n\n"
            u"お電話番号を入力してください\n0297-62-0000\n\nご希望の商品\nギフトセットA"_s,
            u"住所は〒301-0821 茨城県龍ケ崎市佐貫町647です。\n名前は菊地 亮です。\n"
            u"電話番号は0297-62-0000です。"_s,
        }) {
        EXPECT_EQ(readOrderMail(text).order.destination, expected) << text.toStdString();
    }
    // A sentence about the caption that names no value is no caption.
    EXPECT_EQ(
        readOrderMail(u"住所は下記の通りです。\n東京都千代田区千代田1-1"_s).order.destination.add1,
        u"東京都千代田区千代田1-1"_s);
}

// A signature after "--" is the writer's, the destination only when the mail says so; a reply's
// quotation counts only when the reply names no destination.
TEST(OrderMailReader, TakesASignatureOnlyWhenAskedTo) {
    const QString signature =
        u"\n--\n中村 恵子\n〒060-0001 北海道札幌市中央区北一条西1-1\n090-1111-2222"_s;
    const Destination writer{
        u"060-0001"_s, u"北海道札幌市中央区北一条西1-1"_s, {}, u"中村 恵子"_s, u"090-1111-2222"_s};
    const Destination body{
        u"530-0001"_s, u"大阪府大阪市北区梅田1-2-3"_s, {}, u"鈴木 花子"_s, u"06-1234-5678"_s};
    const QString bodyLines =
        u"〒530-0001\n大阪府大阪市北区梅田1-2-3\n鈴木 花子 様\n06-1234-5678"_s;
    expectReadings({
        {u"以下へお願いします。\n"_s + bodyLines + signature, body},
        {u"送り先は下の署名の住所でお願いします。"_s + signature, writer},
        {u"北海道産 小豆 1kg 2袋\n署名の宛先に送ってください。"_s + signature, writer},
        // Nothing else: the signature is all there is.
        {u"注文します。"_s + signature, writer},
        {u"送り先は以下です。\n"_s + bodyLines +
             u"\n> 〒060-0001\n> 北海道札幌市中央区北一条西1-1\n> 中村 恵子\n> 090-1111-2222"_s,
         body},
        {u"> 〒530-0001\n> 大阪府大阪市北区梅田1-2-3\n> 鈴木 花子 様\n> 06-1234-5678\n\n了解です"_s,
         body},
    });
}

// The harder lines of customers' and shops' mails.
TEST(OrderMailReader, TellsDestinationLinesFromTheirLookAlikes) {
    expectReadings({
        // A recipient block that points to the orderer, its fields left empty.
        {u"【ご注文者】\nお名前：田中 一郎\n郵便番号：812-0011\n"
         u"住所：福岡県福岡市博多区博多駅前1-2-3\n電話番号：092-123-4567\n"
         u"【お届け先】（ご注文者と異なる場合）\nお名前：同上\n郵便番号：\n住所：\n電話番号："_s,
         {u"812-0011"_s,
          u"福岡県福岡市博多区博多駅前1-2-3"_s,
          {},
          u"田中 一郎"_s,
          u"092-123-4567"_s}},
        // A product that begins with a prefecture, an item table after the block.
        {u"北海道産 小豆 1kg 2袋\n【お届け先】\n〒700-0822\n岡山県岡山市北区表町1-5-1\n"
         u"西村 拓也 様\n086-231-4411\nT-300 岡山県産 白桃ジュース 2 2,160\nピオーネ ゼリー ×1"_s,
         {u"700-0822"_s, u"岡山県岡山市北区表町1-5-1"_s, {}, u"西村 拓也"_s, u"086-231-4411"_s}},
        // A building caption of its own kind, 宛 after the name.
        {u"■お名前\n高橋 三郎 宛\n■郵便番号\n650-0001\n■住所\n兵庫県神戸市中央区加納町1-2\n"
         u"■マンション等\nコーポ神戸201\n■電話番号\n078-123-4567"_s,
         {u"650-0001"_s, u"兵庫県神戸市中央区加納町1-2"_s, u"コーポ神戸201"_s, u"高橋 三郎"_s,
          u"078-123-4567"_s}},
        // Held at the post office.
        {u"郵便局留めでお願いします。\n〒100-8994\n東京都中央区八重洲1-5-3\n東京中央郵便局留め\n"
         u"加藤 信二\n080-2345-6789"_s,
         {u"100-8994"_s, u"東京都中央区八重洲1-5-3"_s, u"東京中央郵便局留め"_s, u"加藤 信二"_s,
          u"080-2345-6789"_s}},
        // An organisation over two lines, then the person.
        {u"〒329-0433\n栃木県下野市薬師寺3311-1\n社会福祉法人 やまびこ会\n"
         u"特別養護老人ホーム やまびこ苑\n大橋 隆之 様\n0285-44-0000"_s,
         {u"329-0433"_s,
          u"栃木県下野市薬師寺3311-1"_s,
          {},
          u"社会福祉法人 やまびこ会 特別養護老人ホーム やまびこ苑 大橋 隆之"_s,
          u"0285-44-0000"_s}},
    });
}

TEST(MailText, KeepsEveryLineWholeAndEveryCharacterSound) {
    const QList<MailLine> lines = mailLines(
        u"a\r\nＴＥＬ：０３\u3000x\n\xD800"
        u"b\u0001"_s);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1).text, u"TEL：03\u3000x"_s);
    EXPECT_EQ(lines.at(1).key, u"TEL:03 x"_s);
    EXPECT_EQ(lines.at(2).text, u"\uFFFDb "_s);
}

}  // namespace

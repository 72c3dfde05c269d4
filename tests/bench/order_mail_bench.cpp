// The order-mail reader on a whole confirmation mail of 300 lines and more: greeting, order
// details, a hundred items, the orderer's and the recipient's blocks and the shop's signature.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "import/order_mail/order_mail_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds 326 lines: 12 of greeting and order details, 285 of items and 29 of totals, address
// blocks and signature. Postal codes occur in three places, for the orderer, the recipient and the
// shop.
QString confirmationMail() {
    QStringList mail{u"山田 太郎 様"_s,
                     QString(),
                     u"この度は「サンプル通販」をご利用いただき、誠にありがとうございます。"_s,
                     u"以下の内容でご注文を承りましたので、ご確認ください。"_s,
                     QString(),
                     u"━━━━━━━━━━━━━━━━━━━━"_s,
                     u"■ご注文番号：20240501-0001"_s,
                     u"■ご注文日時：2024年5月1日 10:23"_s,
                     u"■お支払い方法：クレジットカード"_s,
                     u"━━━━━━━━━━━━━━━━━━━━"_s,
                     QString(),
                     u"【ご注文商品】"_s};
    // Each pass adds three lines, from ITEM-1000 to ITEM-1094. The subtotal below fits this count:
    // 95 items x 2 pieces x 1,200 yen = 228,000, so change them together.
    for (int i = 0; i < 95; ++i) {
        mail << u"商品名：オーガニックタオル %1"_s.arg(i + 1)
             << u"商品番号：ITEM-%1"_s.arg(1000 + i) << u"数量：2個　単価：1,200円（税込）"_s;
    }
    mail << u"小計：228,000円"_s << u"送料：660円"_s << u"合計：228,660円"_s << QString()
         << u"【ご注文者】"_s << u"お名前：山田 太郎 様"_s << u"フリガナ：ヤマダ タロウ"_s
         << u"郵便番号：100-0001"_s << u"住所：東京都千代田区千代田1-1"_s
         << u"電話番号：03-1234-5678"_s << u"メールアドレス：taro@example.com"_s << QString()
         << u"【お届け先】"_s << u"お名前：鈴木 花子 様"_s << u"郵便番号：530-0001"_s
         << u"住所：大阪府大阪市北区梅田1-2-3"_s << u"建物名：梅田ハイツ101"_s
         << u"電話番号：06-1234-5678"_s << QString() << u"■配送方法：宅配便"_s
         << u"■お届け希望日：指定なし"_s << QString()
         << u"商品の発送が完了しましたら、改めてご連絡いたします。"_s << u"━━━━━━━━━━━━━━━━━━━━"_s
         << u"サンプル通販"_s << u"〒150-0001 東京都渋谷区神宮前1-2-3"_s << u"TEL：03-0000-0000"_s
         << u"URL：https://shop.example.jp/"_s << u"━━━━━━━━━━━━━━━━━━━━"_s;
    return mail.join(u'\n');
}

void ReadConfirmationMail(benchmark::State& state) {
    // Built once outside the loop, so only the reading is timed.
    const QString mail = confirmationMail();
    // The joined text has no final line feed, hence the one added: 325 line feeds make 326 lines.
    state.counters["lines"] = double(mail.count(u'\n') + 1);
    for (auto _ : state) {
        // Keeps the compiler from dropping a result nobody uses.
        benchmark::DoNotOptimize(readOrderMail(mail));
    }
}
BENCHMARK(ReadConfirmationMail)->Unit(benchmark::kMicrosecond);

}  // namespace

// The supplied main creates no Qt application object, so the reader has to work without one here.
BENCHMARK_MAIN();

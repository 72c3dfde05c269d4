// The transfer from pasted text on a whole order mail of 16 lines, with the wrapping box's real
// measure, as the window runs it on a click.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include "import/transfer.h"
#include "print/font_substitutions.h"
#include "print/wrap_box_measure.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kOrderMail =
    uR"(ご注文ありがとうございます。
注文番号：20240101-0001
【お届け先】
〒100-0001
東京都千代田区千代田1-1
サンプルビル3F
山田 太郎 様
TEL：03-0000-0000
メール：taro@example.com
【ご注文内容】
商品名：サンプル商品A × 2
お支払い方法：代金引換
配送希望日：指定なし
備考：午前中の配達を希望します。長い行は折り返されるので、ここには五十文字を超える長さの文章を入れておきます。
以上、よろしくお願いいたします。
株式会社サンプル通販 https://shop.example.jp)"_s;

// The window builds the measure on every click.
void TransferWithItsMeasure(benchmark::State& state) {
    for (auto _ : state) {
        const WrapBoxMeasure wrapBox;
        benchmark::DoNotOptimize(TransferText(kOrderMail, wrapBox.measure()));
    }
}
BENCHMARK(TransferWithItsMeasure)->Unit(benchmark::kMicrosecond);

// rivo-transfer builds it once for all texts.
void TransferWithAKeptMeasure(benchmark::State& state) {
    const WrapBoxMeasure wrapBox;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TransferText(kOrderMail, wrapBox.measure()));
    }
}
BENCHMARK(TransferWithAKeptMeasure)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

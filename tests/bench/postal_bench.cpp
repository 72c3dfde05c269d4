// The postal-code dictionary: reading it (the first use in a program), the memory it takes, and
// the lookups the window and rivo-postal make, over a mix of real codes and addresses.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "postal/postal_lookup.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One town, several towns, a 丁目 range, a building floor, a business, unknown; as typed.
const QString kCodes[] = {u"100-0001"_s, u"4520961"_s,  u"０６０－００４２"_s, u"100-6012"_s,
                          u"1008111"_s,  u"604-0847"_s, u"999-9999"_s,         u"0440031"_s};

const QString kAddresses[] = {
    u"東京都千代田区千代田1-1"_s,
    u"千代田区霞が関3-2-5 霞が関ビル12階"_s,
    u"北海道札幌市中央区大通西5丁目11-1"_s,
    u"京都市中京区烏丸通二条下ル秋野々町512"_s,
    u"倶知安町南1条西3丁目"_s,
    u"愛知県清須市春日一番割10"_s,
    u"神奈川県横浜市西区みなとみらい2-2-1 ランドマークタワー"_s,
    u"大阪府大阪市北区梅田3丁目1-1"_s,
};

double residentMegabytes() {
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

QByteArray builtInText() {
    QFile file(u":/postal/postal-codes.tsv"_s);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Runs first: the memory the built-in dictionary and its address index take once read.
void MemoryAfterLoading(benchmark::State& state) {
    for (auto _ : state) {
        const double before = residentMegabytes();
        benchmark::DoNotOptimize(&AddressIndex::builtIn());
        state.counters["resident_MB"] = residentMegabytes() - before;
    }
}
BENCHMARK(MemoryAfterLoading)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// What the first lookup by code costs: the resource decompressed and the rows read.
void LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(PostalDictionary::fromTsv(builtInText(), &error));
    }
}
BENCHMARK(LoadDictionary)->Unit(benchmark::kMillisecond);

// What the first lookup by address adds: the index of cities and towns.
void BuildAddressIndex(benchmark::State& state) {
    const PostalDictionary& dictionary = PostalDictionary::builtIn();
    for (auto _ : state) {
        const AddressIndex index(dictionary);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BuildAddressIndex)->Unit(benchmark::kMillisecond);

void LookupByCode(benchmark::State& state) {
    const PostalDictionary& dictionary = PostalDictionary::builtIn();
    const QString& code = kCodes[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(addressTextsOf(dictionary, code));
    }
    state.SetLabel(code.toStdString());
}
BENCHMARK(LookupByCode)->DenseRange(0, std::size(kCodes) - 1)->Unit(benchmark::kMicrosecond);

void LookupByAddress(benchmark::State& state) {
    const AddressIndex& index = AddressIndex::builtIn();
    const QString& address = kAddresses[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(codeOfAddress(index, address));
    }
    state.SetLabel(address.toStdString());
}
BENCHMARK(LookupByAddress)->DenseRange(0, std::size(kAddresses) - 1)->Unit(benchmark::kMicrosecond);

void CheckCodeAgainstAddress(benchmark::State& state) {
    const AddressIndex& index = AddressIndex::builtIn();
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkPostalCode(index, u"060-0042", u"札幌市中央区大通西25丁目"));
    }
}
BENCHMARK(CheckCodeAgainstAddress)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A day's orders from a shop's CSV file to one PDF, as rivo-print does it: read and decode the
// file, find the columns, print one page per order. Reports orders per second and the peak
// memory of each run, for a growing number of orders.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "import/order_file.h"
#include "print/font_substitutions.h"
#include "print/order_batch.h"
#include "print/paper_kind.h"
#include "printer/system_pack_printer.h"
#include "tests/support/generated_orders.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The peak resident memory of the process in MiB since the last reset (VmHWM).
double peakMemoryMiB() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
        }
    }
    return 0;
}

// Starts the peak over from the memory in use now, so each run reports its own.
void resetPeakMemory() {
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (clearRefs.open(QIODevice::WriteOnly)) {
        clearRefs.write("5");
    }
}

void CsvToPdf(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const QString kind = paperKindTexts().at(static_cast<int>(state.range(1)));
    state.SetLabel(kind.toStdString());
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(u"orders.csv"_s);
    {
        QFile csv(csvPath);
        csv.open(QIODevice::WriteOnly);
        csv.write(generatedOrders(count));
    }
    auto location = std::make_shared<ScriptedPdfLocation>();
    location->answer = folder.filePath(u"orders.pdf"_s);
    SystemPackPrinter printer(location);
    printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
    SlipFields base;
    base.paperKind = paperKindOfText(kind);
    base.sender = {u"530-0001"_s, u"大阪府大阪市北区"_s, u"梅田ビル"_s, u"依頼主商店"_s,
                   u"06-3333-4444"_s};

    resetPeakMemory();
    for (auto _ : state) {
        QFile csv(csvPath);
        csv.open(QIODevice::ReadOnly);
        const OrderFile file = readOrderFile(csv.readAll(), csvPath, {});
        const BatchResult result = printOrders(printer, base, file.orders, 1, {});
        if (result.pages != count) {
            state.SkipWithError("not every order was printed");
        }
    }
    state.counters["orders_per_s"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["pdf_MiB"] = QFile(*location->answer).size() / (1024.0 * 1024.0);
}

// Arguments: orders, paper kind. 長３封筒(横) and the delivery note, which draws the most.
BENCHMARK(CsvToPdf)
    ->Args({1000, 4})
    ->Args({250, 6})
    ->Args({1000, 6})
    ->Args({4000, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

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

// The order list window with many rows, as the operator uses it: a shop's CSV opened, every
// row printed to one PDF, the rows marked printed and the list saved; and many rows deleted at
// once. Reports each step's time: what the window is busy with after the job is what the
// operator waits for beyond the print itself.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <optional>

#include "app/form_main.h"
#include "app/order_list_window.h"
#include "app/program_printer.h"
#include "import/order_list/order_list_model.h"
#include "print/paper_kind.h"
#include "printer/system_pack_printer.h"
#include "tests/bench/qt_benchmark_main.h"
#include "tests/support/form_start.h"
#include "tests/support/generated_orders.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The main window in a folder of its own on the PDF printer, its order list open.
struct ListWindow {
    explicit ListWindow(int paperKind) {
        QDir::setCurrent(folder.path());
        location->answer = folder.filePath(u"orders.pdf"_s);
        form.setFilesFolder(folder.path());
        // Shown, as at a start: the window takes its files folder then.
        showStarted(form);
        form.ComboBox_SEL->setCurrentIndex(paperKind);
        Q_EMIT form.ComboBox_SEL->activated(paperKind);
        form.Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
        form.SpeedButton_PRNSETClick();
        form.SpeedButton_F9Click();
        list = form.findChild<OrderListWindow*>();
    }
    ~ListWindow() { QDir::setCurrent(QDir::tempPath()); }

    QString csvOf(int count) {
        const QString path = folder.filePath(u"orders_%1.csv"_s.arg(count));
        QFile csv(path);
        csv.open(QIODevice::WriteOnly);
        csv.write(generatedOrders(count));
        return path;
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
    ScopedPrinter installed{printer};
    ScriptedPrompter prompter;
    ScriptedPrinterSetup setup;
    TForm_Main form{&prompter, &setup};
    OrderListWindow* list = nullptr;
};

double secondsOf(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e9;
}

// Arguments: rows, paper kind.
void ListPrint(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    state.SetLabel(paperKindTexts().at(kind).toStdString());
    ListWindow window(kind);
    const QString csv = window.csvOf(count);
    OrderListModel& model = window.list->model();
    // The rows are marked printed in one change, right after the job.
    QElapsedTimer clock;
    std::optional<qint64> marked;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         if (to.row() > from.row()) {
                             marked = clock.nsecsElapsed();
                         }
                     });
    double read = 0;
    double print = 0;
    double markAndSave = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model.clear();
        marked.reset();
        window.prompter.answers = {true};
        state.ResumeTiming();
        clock.start();
        window.list->openFile(csv);
        const qint64 opened = clock.nsecsElapsed();
        window.list->Button_Print->click();
        const qint64 done = clock.nsecsElapsed();
        if (!marked || model.checkedRows().size() != 0) {
            state.SkipWithError("the rows were not printed");
            break;
        }
        read += secondsOf(opened);
        print += secondsOf(*marked - opened);
        markAndSave += secondsOf(done - *marked);
    }
    const auto mean = [&state](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["read_s"] = mean(read);
    state.counters["print_pdf_s"] = mean(print);
    state.counters["mark_save_s"] = mean(markAndSave);
    state.counters["list_MiB"] =
        QFileInfo(window.folder.filePath(u"rivo_order_list.json"_s)).size() / (1024.0 * 1024.0);
}

BENCHMARK(ListPrint)
    ->Args({1000, 4})
    ->Args({10000, 4})
    ->Args({10000, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Arguments: rows in the list, rows deleted (every other one from the top).
void ListDelete(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int deleted = static_cast<int>(state.range(1));
    ListWindow window(4);
    const QString csv = window.csvOf(count);
    OrderListModel& model = window.list->model();
    for (auto _ : state) {
        state.PauseTiming();
        model.clear();
        window.list->openFile(csv);
        QItemSelection chosen;
        for (int k = 0; k < deleted; ++k) {
            chosen.select(model.index(2 * k, 0), model.index(2 * k, 0));
        }
        window.list->Table_Orders->selectionModel()->select(
            chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        window.prompter.answers = {true};
        state.ResumeTiming();
        window.list->Button_Delete->click();
        if (model.rowCount() != count - deleted) {
            state.SkipWithError("the rows were not deleted");
            break;
        }
    }
}

BENCHMARK(ListDelete)
    ->Args({500, 250})
    ->Args({10000, 2500})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

int main(int argc, char* argv[]) {
    return runWidgetBenchmarks(argc, argv);
}

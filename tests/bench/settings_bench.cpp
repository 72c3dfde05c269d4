// Start and exit of the main window with a large settings file beside it, against an empty
// folder: the extra cost of reading the file when the window is shown and of writing it when
// the window closes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/form_main.h"
#include "app/program_printer.h"
#include "printer/system_pack_printer.h"
#include "shop_files/cp932.h"
#include "tests/bench/qt_benchmark_main.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kLargeFileBytes = 1024 * 1024;

// The window's own section, then keys of other programs up to the wanted size: the reads must
// walk past all of them, and every write must keep them.
QByteArray settingsFile(qsizetype bytes) {
    QByteArray content = toCp932(
        u"[rv_Lbl_Postprn]\r\nComboBox_SEL=6\r\nE_ZIP=100-0001\r\nE_AD1="
        u"東京都千代田区千代田１－１\r\n"
        "E_CUS=山田 太郎\r\nOP023My=依頼主商店\r\nS_1=3\r\nS_2=1200\r\nS_3=3600\r\n[history]\r\n"_s);
    for (int line = 0; content.size() < bytes; ++line) {
        content += toCp932(u"H%1=東京都千代田区千代田１－１　サンプルビル%1号室\r\n"_s.arg(line));
    }
    return content;
}

// A folder holding the settings file of the given size (none for 0), made the working folder.
class Shop {
public:
    explicit Shop(qsizetype bytes) {
        if (bytes > 0) {
            QFile file(folder_.filePath(u"rivo_Lbl_Post.ini"_s));
            file.open(QIODevice::WriteOnly);
            file.write(settingsFile(bytes));
        }
        QDir::setCurrent(folder_.path());
    }
    ~Shop() { QDir::setCurrent(QDir::tempPath()); }

private:
    QTemporaryDir folder_;
};

class Window {
public:
    Window() : installed_(printer_) {}
    TForm_Main& create() {
        form_ = std::make_unique<TForm_Main>(&prompter_);
        return *form_;
    }
    void destroy() { form_.reset(); }
    const ScriptedPrompter& prompter() const { return prompter_; }

private:
    SystemPackPrinter printer_{std::make_shared<ScriptedPdfLocation>()};
    ScopedPrinter installed_;
    ScriptedPrompter prompter_;
    std::unique_ptr<TForm_Main> form_;
};

// Creating and showing the window: the settings file is read while it is shown.
void Start(benchmark::State& state) {
    const Shop shop(state.range(0));
    Window window;
    for (auto _ : state) {
        window.create().show();
        state.PauseTiming();
        window.destroy();
        state.ResumeTiming();
    }
    if (!window.prompter().errors.isEmpty()) {
        state.SkipWithError(window.prompter().errors.constFirst().toStdString().c_str());
    }
}

// Closing a shown window: the settings file is written.
void Exit(benchmark::State& state) {
    const Shop shop(state.range(0));
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        TForm_Main& form = window.create();
        form.show();
        state.ResumeTiming();
        form.close();
        state.PauseTiming();
        window.destroy();
        state.ResumeTiming();
    }
    if (!window.prompter().errors.isEmpty()) {
        state.SkipWithError(window.prompter().errors.constFirst().toStdString().c_str());
    }
}

BENCHMARK(Start)->Arg(0)->Arg(kLargeFileBytes)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Exit)->Arg(0)->Arg(kLargeFileBytes)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char* argv[]) {
    return runWidgetBenchmarks(argc, argv);
}

// Time from the operator's "yes" to the closed job, for every paper kind printed to PDF; and
// from F12 to the preview on screen: the job's sheet set up, the page drawn and the window
// painted, for every paper kind on the PDF printer and two on the CUPS queue with trays.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/program_printer.h"
#include "app/slip_fields_of.h"
#include "app/slip_preview_dialog.h"
#include "print/page_frame.h"
#include "print/paper_kind.h"
#include "printer/system_pack_printer.h"
#include "tests/bench/qt_benchmark_main.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_prompter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes straight into the form's widgets, as typing would leave them. The kind is an index into
// the combo box, and the two label values are numbers held as text.
void fill(TForm_Main& form, int kind) {
    form.Edit_Zip->setText(u"100-0001"_s);
    form.Edit_Add1->setText(u"東京都千代田区千代田1-1"_s);
    form.Edit_Add2->setText(u"サンプルビル3F"_s);
    form.Edit_Custo1->setText(u"山田 太郎"_s);
    form.Edit_G1->setText(u"品物一"_s);
    form.Edit_G2->setText(u"品物二"_s);
    form.Edit_G3->setText(u"品物三"_s);
    form.Edit_MyZip->setText(u"530-0001"_s);
    form.Edit_MyADD1->setText(u"大阪府大阪市北区"_s);
    form.Edit_MyADD2->setText(u"梅田ビル"_s);
    form.Edit_My->setText(u"依頼主商店"_s);
    form.ComboBox_SEL->setCurrentIndex(kind);
    form.Label_Prn_Top->setText(u"24"_s);
    form.Label_Prn_Left->setText(u"-12"_s);
}

void PrintToPdf(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    state.SetLabel(paperKindTexts().at(kind).toStdString());
    QTemporaryDir folder;
    auto location = std::make_shared<ScriptedPdfLocation>();
    location->answer = folder.filePath(u"slip.pdf"_s);
    SystemPackPrinter printer(location);
    printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
    ScopedPrinter installed(printer);
    ScriptedPrompter prompter;
    TForm_Main form(&prompter);
    fill(form, kind);
    for (auto _ : state) {
        prompter.answers = {true};
        form.SpeedButton_F11Click();
    }
    if (!prompter.errors.isEmpty()) {
        state.SkipWithError(prompter.errors.constFirst().toStdString().c_str());
    }
}

// The range includes both ends, so eight kinds run, each five times with only the aggregates
// shown.
BENCHMARK(PrintToPdf)
    ->DenseRange(0, 7)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Notes the first paint of the page view that completes.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            seen = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void openPreview(benchmark::State& state, const QString& printerName) {
    const int kind = static_cast<int>(state.range(0));
    state.SetLabel((paperKindTexts().at(kind) + u" "_s + printerName).toStdString());
    SystemPackPrinter printer(std::make_shared<ScriptedPdfLocation>());
    const qsizetype number = printer.PrinterNames().indexOf(printerName);
    if (number < 0) {
        state.SkipWithError("printer missing");
        return;
    }
    printer.setIndex(static_cast<int>(number));
    ScopedPrinter installed(printer);
    ScriptedPrompter prompter;
    TForm_Main form(&prompter);
    fill(form, kind);
    for (auto _ : state) {
        // What F12 does up to the modal loop, then the loop's first paint.
        SlipFields fields = slipFieldsOf(form);
        fields.frame.resolution = effectiveResolution(printer.DPI(), printer.Scale());
        SlipPreviewDialog preview(printer, fields, &form);
        PaintSeen paint;
        preview.Preview->findChild<QGraphicsView*>()->viewport()->installEventFilter(&paint);
        preview.show();
        while (!paint.seen) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QApplication::processEvents();
        state.PauseTiming();
        preview.close();
        state.ResumeTiming();
    }
    if (!prompter.errors.isEmpty()) {
        state.SkipWithError(prompter.errors.constFirst().toStdString().c_str());
    }
}

void PreviewOnThePdfPrinter(benchmark::State& state) {
    openPreview(state, TPackPrinter::pdfPrinterName());
}

void PreviewOnTheTrayQueue(benchmark::State& state) {
    openPreview(state, u"RivoTray"_s);
}

BENCHMARK(PreviewOnThePdfPrinter)
    ->DenseRange(0, 7)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(PreviewOnTheTrayQueue)
    ->Arg(4)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    // Widgets need a QApplication, which this call creates before it runs the benchmarks.
    return runWidgetBenchmarks(argc, argv);
}

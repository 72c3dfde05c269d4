#include "print/recorded_job_canvas.h"

#include <algorithm>

#include "print/pack_printer_errors.h"

using namespace Qt::Literals::StringLiterals;

void RecordedJobCanvas::start(const PageCanvas* measure) {
    steps_.clear();
    measure_ = measure;
    recording_ = true;
}

void RecordedJobCanvas::discard() {
    // The memory of a long job goes with it.
    std::vector<Step>().swap(steps_);
    measure_ = nullptr;
    recording_ = false;
}

std::optional<double> RecordedJobCanvas::TextWidth(const CanvasFont& font,
                                                   const QString& text) const {
    return measure_ == nullptr ? std::nullopt : measure_->TextWidth(font, text);
}

std::optional<int> RecordedJobCanvas::PageRight() const {
    return measure_ == nullptr ? std::nullopt : measure_->PageRight();
}

int RecordedJobCanvas::pageCount() const {
    return 1 + static_cast<int>(std::count_if(steps_.begin(), steps_.end(), [](const Step& step) {
               return step.kind == Step::Kind::NewPage;
           }));
}

bool RecordedJobCanvas::replay(PageCanvas& target,
                               const std::function<bool()>& stopBetweenPages) const {
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::Text:
                target.Font() = step.font;
                target.setBrushColor(step.brush);
                target.TextOut(step.at.x(), step.at.y(), step.text);
                break;
            case Step::Kind::MoveTo:
                target.MoveTo(step.at.x(), step.at.y());
                break;
            case Step::Kind::LineTo:
                target.LineTo(step.at.x(), step.at.y());
                break;
            case Step::Kind::NewPage:
                if (stopBetweenPages && stopBetweenPages()) {
                    return false;
                }
                target.Newpage();
                break;
        }
    }
    return true;
}

void RecordedJobCanvas::TextOut(int x, int y, const QString& text) {
    keep({Step::Kind::Text, {x, y}, text, Font(), BrushColor()});
}

void RecordedJobCanvas::MoveTo(int x, int y) {
    keep({Step::Kind::MoveTo, {x, y}, {}, {}, {}});
}

void RecordedJobCanvas::LineTo(int x, int y) {
    keep({Step::Kind::LineTo, {x, y}, {}, {}, {}});
}

void RecordedJobCanvas::Newpage() {
    keep({Step::Kind::NewPage, {}, {}, {}, {}});
}

void RecordedJobCanvas::keep(Step step) {
    if (!recording_) {
        throw EPackPrinter(u"印刷ジョブが開かれていません"_s);
    }
    steps_.push_back(std::move(step));
}

#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "print/page_canvas.h"

/// A page canvas that keeps a job's drawing instead of sending it anywhere, to draw it whole on
/// another canvas once the job is finished: a job cancelled before then leaves no trace.
///
/// Drawing is only possible between start and the end of the recording (discard); outside it,
/// as on a printer without an open job, every operation raises EPackPrinter.
class RecordedJobCanvas final : public PageCanvas {
public:
    /// Begins keeping a new job on its first page; whatever was kept before is dropped. Texts
    /// and the page are measured on measure (when given), the canvas the job will be drawn on.
    void start(const PageCanvas* measure = nullptr);
    /// Drops what was kept and ends the recording.
    void discard();
    /// True between start and discard.
    bool isRecording() const { return recording_; }

    /// The pages kept: the first, plus one for every page break.
    int pageCount() const;
    /// Draws everything kept on target in order, each text with the font and brush it had.
    /// stopBetweenPages, when given, is asked before each page break; true stops the drawing
    /// there and replay returns false.
    bool replay(PageCanvas& target, const std::function<bool()>& stopBetweenPages = {}) const;

    std::optional<double> TextWidth(const CanvasFont& font, const QString& text) const override;
    std::optional<int> PageRight() const override;
    void TextOut(int x, int y, const QString& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Newpage() override;

private:
    struct Step {
        enum class Kind { Text, MoveTo, LineTo, NewPage };

        Kind kind;
        QPoint at;
        QString text;
        CanvasFont font;
        QColor brush;
    };

    void keep(Step step);

    std::vector<Step> steps_;
    const PageCanvas* measure_ = nullptr;
    bool recording_ = false;
};

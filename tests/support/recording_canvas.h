#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <vector>

#include "print/page_canvas.h"

/// One operation on a recording canvas, with the font and brush in effect for a text.
struct CanvasOp {
    enum class Kind { Text, MoveTo, LineTo, NewPage };

    Kind kind = Kind::Text;
    QPoint at;
    QString text = {};
    CanvasFont font = {};
    QColor brush = {};

    bool operator==(const CanvasOp&) const = default;
};

/// A page canvas that draws nothing and remembers every operation, in order.
class RecordingCanvas final : public PageCanvas {
public:
    void TextOut(int x, int y, const QString& text) override {
        ops.push_back({CanvasOp::Kind::Text, {x, y}, text, Font(), BrushColor()});
    }
    void MoveTo(int x, int y) override { ops.push_back({CanvasOp::Kind::MoveTo, {x, y}}); }
    void LineTo(int x, int y) override { ops.push_back({CanvasOp::Kind::LineTo, {x, y}}); }
    void Newpage() override { ops.push_back({CanvasOp::Kind::NewPage, {}}); }

    std::vector<CanvasOp> texts() const {
        std::vector<CanvasOp> result;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                     [](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Text; });
        return result;
    }
    /// The pages a job drawn like this holds: the first, plus one for every page break.
    int pages() const {
        return 1 + static_cast<int>(std::count_if(ops.begin(), ops.end(), [](const CanvasOp& op) {
                   return op.kind == CanvasOp::Kind::NewPage;
               }));
    }

    std::vector<CanvasOp> ops;
};

#pragma once

#include "print/page_canvas.h"

/// Passes everything drawn on to another canvas, but holds each page break back until something
/// is drawn after it: a break at the end of the drawing never makes an empty page unless it is
/// flushed. The renderer draws every list of slips through it.
class DeferredBreakCanvas final : public PageCanvas {
public:
    explicit DeferredBreakCanvas(PageCanvas& target) : target_(target) {}

    std::optional<double> TextWidth(const CanvasFont& font, const QString& text) const override {
        return target_.TextWidth(font, text);
    }
    std::optional<int> PageRight() const override { return target_.PageRight(); }
    void TextOut(int x, int y, const QString& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Newpage() override { ++heldBreaks_; }

    /// Starts the next page now, even if nothing is drawn on it afterwards.
    void flushBreaks();
    /// The page breaks held back so far, which the end of the drawing drops.
    int heldBreaks() const { return heldBreaks_; }

private:
    PageCanvas& target_;
    int heldBreaks_ = 0;
};

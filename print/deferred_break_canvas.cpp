#include "print/deferred_break_canvas.h"

void DeferredBreakCanvas::TextOut(int x, int y, const QString& text) {
    flushBreaks();
    target_.Font() = Font();
    target_.setBrushColor(BrushColor());
    target_.TextOut(x, y, text);
}

void DeferredBreakCanvas::MoveTo(int x, int y) {
    flushBreaks();
    target_.MoveTo(x, y);
}

void DeferredBreakCanvas::LineTo(int x, int y) {
    flushBreaks();
    target_.LineTo(x, y);
}

void DeferredBreakCanvas::flushBreaks() {
    for (; heldBreaks_ > 0; --heldBreaks_) {
        target_.Newpage();
    }
}

#include "print/fitted_text.h"

#include <cmath>
#include <optional>

#include "print/page_canvas.h"

namespace {

// Measured widths are fractions of a dot: a text that ends this close past its limit ends on it.
constexpr double kDotTolerance = 1e-6;

}  // namespace

bool drawTextEndingBy(PageCanvas& canvas, int x, int y, const QString& text, int right) {
    const std::optional<double> width = canvas.TextWidth(canvas.Font(), text);
    int perMille = 1000;
    bool fits = true;
    if (width && *width > 0 && x + *width > right + kDotTolerance) {
        const double wanted = std::floor((right - x) * 1000.0 / *width);
        fits = wanted >= kNarrowestTextPerMille;
        perMille = fits ? static_cast<int>(wanted) : kNarrowestTextPerMille;
    }
    canvas.Font().WidthPerMille = perMille;
    canvas.TextOut(x, y, text);
    canvas.Font().WidthPerMille = 1000;
    return fits;
}

#include "controls/num_display_fit.h"

#include <algorithm>

DisplayScale displayScale(int textWidth, int room) {
    if (textWidth <= room) {
        return {};
    }
    // A field too narrow for any text draws none rather than outside itself.
    const double x = std::max(room, 0) / static_cast<double>(textWidth);
    return {x, std::min(1.0, x / kMinCondensed)};
}

#pragma once

/// How a display text is drawn so that every digit stays inside the field: a text within the room
/// of the width test is drawn as it is; a wider one (assigned, pasted or computed, which make no
/// width test) is condensed sideways to the room, and where that would take it below
/// kMinCondensed of its width it is drawn smaller as well, keeping that proportion.
struct DisplayScale {
    double x = 1.0;  ///< horizontal factor
    double y = 1.0;  ///< vertical factor

    bool operator==(const DisplayScale&) const = default;
};

/// The narrowest a text is condensed before it is also drawn smaller.
inline constexpr double kMinCondensed = 0.6;

/// The scale for a text textWidth pixels wide in room pixels (the width test's inner width).
DisplayScale displayScale(int textWidth, int room);

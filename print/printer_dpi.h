#pragma once

/// A resolution in dots per inch, across and down.
struct PrinterDpi {
    int x = 0;
    int y = 0;

    bool operator==(const PrinterDpi&) const = default;
};

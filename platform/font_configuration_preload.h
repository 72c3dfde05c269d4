#pragma once

#include <thread>

/// Reads the system's font configuration and font list on a thread of its own, made before the
/// application object: Qt reads them when it first needs a font, and that takes as long as a bare
/// window's whole set-up of its fonts, while connecting to the display keeps the first core
/// waiting on the window system. Without fontconfig it does nothing.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();

    /// Waits until the configuration is read; call it before anything draws or measures text.
    void finish();

private:
    std::jthread thread_;
};

#pragma once

#include <thread>

/// Reads the system's font configuration and font list on a thread of its own, made before the
/// application object: Qt reads them when it first needs a font, which would take as long as a
/// bare window's whole set-up of its fonts, and here it is done while the application object
/// connects to the display and loads its plugins. On Linux the thread runs on any processor but
/// the one its maker was on. Without fontconfig it does nothing.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();

    /// Waits until the configuration is read; call it before anything draws or measures text.
    void finish();

private:
    std::jthread thread_;
};

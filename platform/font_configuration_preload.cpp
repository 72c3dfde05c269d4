#include "platform/font_configuration_preload.h"

#if RIVO_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationPreload::FontConfigurationPreload() {
#if RIVO_WITH_FONTCONFIG
    // The configuration FcInit loads becomes the process's current one, which Qt's font
    // database then finds ready.
    thread_ = std::jthread([] { FcInit(); });
#endif
}

void FontConfigurationPreload::finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

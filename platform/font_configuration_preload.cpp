#include "platform/font_configuration_preload.h"

#if RIVO_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#ifdef __linux__
#include <sched.h>

#include <optional>
#endif

namespace {

#ifdef __linux__
// The processors the process may run on but the calling thread's; none where that leaves none.
std::optional<cpu_set_t> otherProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int current = sched_getcpu();
    if (current < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return std::nullopt;
    }
    CPU_CLR(current, &allowed);
    if (CPU_COUNT(&allowed) == 0) {
        return std::nullopt;
    }
    return allowed;
}
#endif

}  // namespace

FontConfigurationPreload::FontConfigurationPreload() {
#if RIVO_WITH_FONTCONFIG
#ifdef __linux__
    // Left to the scheduler, the new thread often stays on the processor of the thread that made
    // it, and the application object's start, which waits on the display between its steps,
    // then took as long as the reading saved.
    const std::optional<cpu_set_t> elsewhere = otherProcessors();
#endif
    thread_ = std::jthread([=] {
#ifdef __linux__
        if (elsewhere) {
            sched_setaffinity(0, sizeof *elsewhere, &*elsewhere);
        }
#endif
        // The configuration FcInit loads becomes the process's current one, which Qt's font
        // database then finds ready.
        FcInit();
    });
#endif
}

void FontConfigurationPreload::finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
